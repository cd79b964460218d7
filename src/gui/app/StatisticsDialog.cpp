// The "Database Statistics" window.
#include "gui/app/StatisticsDialog.h"

#include "db/RecordSet.h"
#include "gui/ui/FormPlacement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rw::app {

namespace {
// Values are bold and can be selected and copied with the mouse, but not edited.
QLabel* Field(const char* name, const std::string& value) {
    auto* label = new QLabel(QString::fromStdString(value));
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

// The form reads the current row of stats, which is why every caller first moves to the first row.
// The Families figure comes from the MarrCnt column.
StatisticsDialog::StatisticsDialog(const db::RecordSet& stats,
                                   const std::vector<std::string>& importReport, QWidget* parent)
    : QDialog(parent) {
    setObjectName("DbStats");
    setWindowTitle("Database Statistics");
    auto* form = new QFormLayout;
    form->addRow("Database:", Field("DbName", stats.Text("DbName")));
    form->addRow("Individuals:", Field("IndiCnt", std::to_string(stats.Number("IndiCnt"))));
    form->addRow("Families:", Field("FamCnt", std::to_string(stats.Number("MarrCnt"))));
    auto* ok = new QPushButton("Ok");
    ok->setObjectName("Command1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    // The column layout is kept in layout_ so ShowNote can insert into it later.
    layout_ = new QVBoxLayout(this);
    QVBoxLayout* layout = layout_;
    layout->addLayout(form);
    // With no report lines, no text box is added. Otherwise each line ends with a newline and
    // trimmed drops the last one, so no empty line trails the text.
    if (!importReport.empty()) {
        QString text;
        for (const std::string& line : importReport) {
            text += QString::fromStdString(line) + "\n";
        }
        auto* report = new QPlainTextEdit(text.trimmed());
        report->setObjectName("ImportReport");
        report->setReadOnly(true);
        report->setMinimumHeight(120);
        layout->addWidget(report);
    }
    layout->addLayout(buttons);
    setMinimumWidth(380);
    adjustSize();
    ui::CenterForm(this);
}

void StatisticsDialog::ShowNote(const QString& note) {
    auto* label = new QLabel(note);
    label->setObjectName("ImportNote");
    label->setWordWrap(true);
    // count() - 1 puts the note just before the last item, the button row. With form, report and
    // buttons the note lands at index 2; with form and buttons only, at index 1.
    layout_->insertWidget(layout_->count() - 1, label);
    // The dialog is resized and centred again because the note adds height.
    adjustSize();
    ui::CenterForm(this);
}

} // namespace rw::app
