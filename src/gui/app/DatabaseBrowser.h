// The database browser ("Browse Surname List"): the individuals in name order, search by
// surname or "surname, given names", the details of the current individual, its spouses
// and marriages, its notes, and the family view.
#pragma once

#include "db/RecordSet.h"
#include "db/TreeDatabase.h"
#include "gui/ui/Platform.h"
#include "privacy/LivingPeople.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QTableView;
class QGroupBox;

namespace rw::app {

class IndividualListModel;

class DatabaseBrowser : public QDialog {
    Q_OBJECT
public:
    // okCaption is "Close" from the View menu, "Ok" from the options dialog; onOk receives
    // the current individual when the browser is closed with that button. Who is living is
    // decided once, as the browser opens, under livingYears (the tree's stored years when
    // none is given).
    DatabaseBrowser(ui::Platform& platform, db::TreeDatabase& tree, const QString& okCaption,
                    std::function<void(const db::RecordSet&)> onOk, QWidget* parent = nullptr,
                    std::optional<int> livingYears = std::nullopt);
    ~DatabaseBrowser() override;

    void GetMarriageData();
    void MoveToSpouse();
    void ViewFamily();
    void ShowNotes();
    // Moves to the current individual's father or mother (of the first family that lists them
    // as a child); nothing happens when the tree names none.
    void MoveToParent(bool father);

    // The browser's own record set on IndiTbl; its current record is the current individual.
    db::RecordSet& Data1() { return *data1_; }
    // Shows Data1's current record as the grid's current row.
    void ShowCurrent();
    // Makes the individual rin the current one (the chooser opening on the last person
    // used); nothing changes when rin is 0 or names nobody in the tree.
    void MoveToPerson(std::int64_t rin) { MoveTo(rin); }

    bool Searching = true;
    bool JustGotHere = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListEntered();
    void CurrentRowChanged();
    void SelectionChanged();
    void Search(const QString& typed);
    void SpouseChosen(int entry);
    void ShowDetails();
    void ShowParents();
    void MoveTo(std::int64_t rin);
    QString EchoText() const;
    bool SelectedMarriage(std::int64_t& marrNo, QString& spouseText);

    ui::Platform& platform_;
    db::TreeDatabase& tree_;
    std::function<void(const db::RecordSet&)> onOk_;
    std::unique_ptr<db::RecordSet> data1_;
    privacy::LivingPeople living_;
    IndividualListModel* model_;
    QTableView* grid_;
    QLineEdit* search_;
    QComboBox* spouses_;
    QGroupBox* marriage_;
    // The RINs of the current individual's parents, 0 when the tree names none.
    std::int64_t fatherRin_ = 0;
    std::int64_t motherRin_ = 0;
    bool chooser_; // opened to choose a person (its button is "Ok"): Enter chooses
    bool settingRow_ = false;
};

} // namespace rw::app
