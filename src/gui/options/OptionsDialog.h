// The "HTML Output Options" dialog: four tabs over the live options of the run. Every change
// of a control goes at once into the live options; Apply saves them into the Options row.
#pragma once

#include "db/TreeDatabase.h"
#include "gui/ui/Platform.h"
#include "options/HtmlOptions.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace rw::options {

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Creates the dialog once for the run: fills live afresh (stored row of tree.Options,
    // run-only options at their initial values, then the choices of the tree's last run, its
    // start person only while still in the tree) and shows it in the controls. chooseStartPerson
    // shows the database browser modally with its OK captioned "Ok"; its OK writes the chosen
    // individual into live (ChooseStartPerson). The dialog hides itself around that call.
    OptionsDialog(ui::Platform& platform, db::TreeDatabase& tree, HtmlOptions& live,
                  std::function<void()> chooseStartPerson, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // What the dialog is shown for: the options alone (OkButton "Close") or a run ("Run").
    enum class Mode { Options, Run };
    // How a showing ended: OK (in Run mode, with the run checks passed and the start person
    // in the tree), or Cancel, Esc or the close box.
    enum class Outcome { Accepted, Cancelled };

    // Shows the dialog modally until OK, Cancel, Esc or the close box hides it. Values the
    // owner wrote into live meanwhile (the browser's start person) are shown first; after
    // another tree was opened the choices of that tree's last run come back (none: report
    // type "<none selected>", no start person). A Run without a start person says "Select an
    // Individual" and opens the chooser; the dialog comes back with the one chosen.
    Outcome ShowModal(Mode mode);
    // Report type back to "<none selected>" and start person back to the one the tree's last
    // run used while still in the tree (none: an empty caption and RIN 0).
    void ResetStartPerson();
    // Shows the values of live in the controls.
    void ShowLiveOptions();

    // Esc and the close box act as the Cancel button, so a "Run" can never slip past it.
    void reject() override;

private:
    struct CheckBinding {
        QCheckBox* box;
        bool HtmlOptions::*value;
    };
    struct TextBinding {
        QLineEdit* edit;
        std::string HtmlOptions::*value;
    };
    struct ColorRow {
        QPushButton* button;
        QFrame* swatch;
        std::int32_t HtmlOptions::*value;
    };

    // Building the tabs (OptionsDialogTabs.cpp).
    QWidget* BuildGeneralTab();
    QWidget* BuildFormatTab();
    QWidget* BuildColorsTab();
    QWidget* BuildUrlTab();
    void MakeColorRow(ColorRow& row, const char* button, const QString& caption, const char* swatch,
                      std::int32_t HtmlOptions::*value);
    QGroupBox* ColorFrame(const char* frameName, const QString& caption,
                          std::initializer_list<ColorRow*> rows, QLabel* sample);
    QCheckBox* Check(const char* name, const QString& caption, bool HtmlOptions::*value);
    // A text box bound to a live text; a stored one holds no more than its Options field.
    QLineEdit* Text(const char* name, std::string HtmlOptions::*value, bool stored);
    QPushButton* Button(const char* name, const QString& caption);

    // Reactions to the controls.
    void OnRepType(int index);
    // Enables the controls that apply to the report type.
    void EnableForReportType(ReportType type);
    void OnUseBanner(bool ticked);
    void OnUseBkgnd(bool ticked);
    void OnUseURLOption(bool ticked);
    void OnHomeTextSel();
    void OnHomeImageSel();
    void OnUseEMailOption(bool ticked);
    void OnEMailTextSel();
    void OnEMailImageSel();
    void OnChooseColor(const ColorRow& row);
    void OnChooseImage(const char* title, QLineEdit* target);
    void OnIndiBrowse();
    void OnChooseDirectory();
    // A typed output folder that does not exist is offered to be created before a run; false
    // when the user agreed but it could not be.
    bool OfferToCreateOutputFolder();
    // The list of the people treated as living under the years shown; its marks change the
    // count on the button.
    void OnWhoIsLiving();
    // Counts the living again shortly, once the years stop changing: a large tree takes a
    // moment to count.
    void ScheduleLivingCount();
    void CountLiving();
    void ShowLivingCount(std::int64_t count);
    void OnOk();
    void OnApply();
    void OnCancel();
    void OnHelp();

    void ChooseStartPersonNow();
    void PaintColors();
    void ShowFontSamples();
    void ShowSelections();

    ui::Platform& platform_;
    db::TreeDatabase& tree_;
    HtmlOptions& live_;
    std::function<void()> chooseStartPerson_;
    std::string databasePath_;
    // The page colour behind the name and heading samples: the stored one, then the last one
    // chosen; "Use Image" leaves it alone.
    std::int32_t namePageColor_ = kWhite;
    Mode mode_ = Mode::Options;
    bool inModal_ = false;
    bool browsePending_ = false;

    std::vector<CheckBinding> checks_;
    std::vector<TextBinding> texts_;

    QTabWidget* tabs_ = nullptr;
    QComboBox* repType_ = nullptr;
    QLabel* startName_ = nullptr;
    QPushButton* indiBrowse_ = nullptr;
    QComboBox* fileExtension_ = nullptr;
    QLineEdit* dirName_ = nullptr;
    QGroupBox* fileOptions_ = nullptr;
    QCheckBox* omitDates_ = nullptr;
    QCheckBox* inclNotes_ = nullptr;
    QCheckBox* newPage_ = nullptr;
    QCheckBox* genSurnameList_ = nullptr;
    QCheckBox* gendexList_ = nullptr;
    QLineEdit* fileMax_ = nullptr;
    QLabel* label3_ = nullptr;
    QComboBox* livingMode_ = nullptr;
    QSpinBox* livingYears_ = nullptr;
    QComboBox* pageStyle_ = nullptr;
    QPushButton* whoIsLiving_ = nullptr;
    QTimer* livingCount_ = nullptr;

    QGroupBox* titleFrame_ = nullptr;
    QLineEdit* bannTitle_ = nullptr;
    QPushButton* bannChoose_ = nullptr;
    QCheckBox* useBkgnd_ = nullptr;
    QLineEdit* bkgndFile_ = nullptr;
    QPushButton* bkgndChoose_ = nullptr;
    QComboBox* btFont_ = nullptr;
    QComboBox* inFont_ = nullptr;
    QComboBox* gnFont_ = nullptr;
    QLabel* btFontSample_ = nullptr;
    QLabel* inFontSample_ = nullptr;
    QLabel* gnFontSample_ = nullptr;

    ColorRow bg_{}, fg_{}, lk_{}, al_{}, vl_{}, bt_{}, in_{}, gn_{};
    QLabel* txSample_ = nullptr;
    QLabel* lkSample_ = nullptr;
    QLabel* alSample_ = nullptr;
    QLabel* vlSample_ = nullptr;
    QLabel* btSample_ = nullptr;
    QLabel* inSample_ = nullptr;
    QLabel* gnSample_ = nullptr;

    QGroupBox* urlFrame_ = nullptr;
    QRadioButton* homeTextSel_ = nullptr;
    QRadioButton* homeImageSel_ = nullptr;
    QLineEdit* homeText_ = nullptr;
    QLineEdit* homeImage_ = nullptr;
    QPushButton* homeImageChoose_ = nullptr;
    QGroupBox* emailFrame_ = nullptr;
    QRadioButton* emailTextSel_ = nullptr;
    QRadioButton* emailImageSel_ = nullptr;
    QLineEdit* emailText_ = nullptr;
    QLineEdit* emailImage_ = nullptr;
    QPushButton* emailChoose_ = nullptr;

    QPushButton* ok_ = nullptr;
};

} // namespace rw::options
