// The options dialog: its creation, the reactions of its controls, and its buttons.
#include "gui/options/OptionsDialog.h"

#include "db/Individuals.h"
#include "db/RecordSet.h"
#include "db/StoreError.h"
#include "gui/options/LivingPeopleDialog.h"
#include "gui/ui/AccessKeys.h"
#include "gui/ui/BusyPointer.h"
#include "gui/ui/FormPlacement.h"
#include "gui/ui/Guarded.h"
#include "html/PrepareRun.h"
#include "options/OptionChecks.h"
#include "options/OptionsRecord.h"
#include "options/PageStyleChoice.h"
#include "options/ReportChoice.h"
#include "privacy/LivingPeople.h"
#include "privacy/PrivacyChoice.h"
#include "text/TextProcs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

namespace rw::options {

namespace {

QColor ToQColor(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void SetBackground(QWidget* w, std::int32_t color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ToQColor(color));
    w->setPalette(p);
}

void SetForeground(QWidget* w, std::int32_t color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    w->setPalette(p);
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* w : widgets) {
        w->setEnabled(enabled);
    }
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

OptionsDialog::OptionsDialog(ui::Platform& platform, db::TreeDatabase& tree, HtmlOptions& live,
                             std::function<void()> chooseStartPerson, QWidget* parent)
    : QDialog(parent), platform_(platform), tree_(tree), live_(live),
      chooseStartPerson_(std::move(chooseStartPerson)) {
    setObjectName("Options");
    setWindowTitle("HTML Output Options");

    tabs_ = new QTabWidget;
    tabs_->setObjectName("SSTab1");
    // Every control has an access key: the tabs and the buttons below them take theirs first,
    // each tab's controls share the letters left.
    const QString windowKeys = "GFOUHACR";
    for (const auto& [page, caption] :
         {std::pair{BuildGeneralTab(), "&General"}, std::pair{BuildFormatTab(), "&Format"},
          std::pair{BuildColorsTab(), "C&olors"}, std::pair{BuildUrlTab(), "&URL Information"}}) {
        ui::GiveAccessKeys(page, windowKeys);
        tabs_->addTab(page, caption);
    }
    QPushButton* help = Button("Command1", "&Help");
    QPushButton* apply = Button("ApplyButton", "&Apply");
    QPushButton* cancel = Button("CancelButton", "Cancel"); // Esc
    ok_ = Button("OkButton", "&Close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    connect(repType_, &QComboBox::currentIndexChanged, this, &OptionsDialog::OnRepType);
    connect(fileExtension_, &QComboBox::currentIndexChanged, this, [this](int index) {
        live_.FileExtension =
            index < 0 ? std::string() : fileExtension_->itemText(index).toStdString();
    });
    // The buttons that read or write the tree show a failure of the store, never throw it.
    const auto guarded = [this](auto slot) {
        return ui::Guarded(platform_.prompter, "HTML Output Options", std::move(slot));
    };
    connect(indiBrowse_, &QPushButton::clicked, this, guarded([this] { OnIndiBrowse(); }));
    connect(help, &QPushButton::clicked, this, &OptionsDialog::OnHelp);
    connect(apply, &QPushButton::clicked, this, guarded([this] { OnApply(); }));
    connect(cancel, &QPushButton::clicked, this, guarded([this] { OnCancel(); }));
    connect(ok_, &QPushButton::clicked, this, guarded([this] { OnOk(); }));
    connect(whoIsLiving_, &QPushButton::clicked, this, guarded([this] { OnWhoIsLiving(); }));
    connect(livingCount_, &QTimer::timeout, this, guarded([this] { CountLiving(); }));

    // The live options of the run: the stored row, the run-only options at their initial
    // values, and what the tree's last run chose.
    live_ = NewRunOptions(tree_);
    databasePath_ = tree_.DatabasePath;
    namePageColor_ = live_.StoredBGColor;
    if (live_.FileExtension.empty()) {
        live_.FileExtension = "html";
    }
    // Until a report type is chosen, the file options have nothing to apply to.
    SetEnabled({fileMax_, label3_, genSurnameList_, gendexList_, newPage_, fileOptions_}, false);
    EnableForReportType(live_.RepType);
    ShowLiveOptions();
    SetEnabled({bkgndChoose_, bkgndFile_}, false);
    dirName_->selectAll();
    OnUseBanner(live_.UseBanner);
    OnUseBkgnd(live_.UseBkgnd);
    OnUseURLOption(live_.UseURLOption);
    OnUseEMailOption(live_.UseEMailOption);
    ScheduleLivingCount();

    resize(sizeHint().expandedTo(QSize(560, 0)));
    ui::CenterForm(this);
}

OptionsDialog::~OptionsDialog() = default;

OptionsDialog::Outcome OptionsDialog::ShowModal(Mode mode) {
    mode_ = mode;
    ok_->setText(mode == Mode::Run ? "&Run" : "&Close");
    if (tree_.DatabasePath != databasePath_) {
        // Another tree was opened since the last showing: a RIN of the earlier tree names
        // nobody here, or someone else. That tree's last run comes back; the decoration
        // options stay as the user left them.
        databasePath_ = tree_.DatabasePath;
        live_.StartRIN = 0;
        live_.StartName.clear();
        live_.RepType = ReportType::None;
        RestoreLastRun(tree_, live_);
        EnableForReportType(live_.RepType);
    }
    ShowLiveOptions();
    ScheduleLivingCount(); // an import since the last showing may have brought more people
    // The dialog opens with the focus on its first field.
    if (tabs_->currentIndex() == 0) {
        repType_->setFocus();
    } else {
        tabs_->setFocus();
    }
    inModal_ = true;
    int result = Rejected;
    for (;;) {
        browsePending_ = false;
        result = exec();
        // The start-person button hid the dialog to show the browser in its place; the
        // dialog comes back once the browser is closed.
        if (!browsePending_) {
            break;
        }
        ChooseStartPersonNow();
    }
    inModal_ = false;
    return result == Accepted ? Outcome::Accepted : Outcome::Cancelled;
}

void OptionsDialog::ShowLiveOptions() {
    for (const CheckBinding& b : checks_) {
        const QSignalBlocker block(b.box);
        b.box->setChecked(live_.*b.value);
    }
    for (const TextBinding& b : texts_) {
        // Only a changed text is put back, so a selection or the cursor survives.
        if (const QString text = Q(live_.*b.value); b.edit->text() != text) {
            const QSignalBlocker block(b.edit);
            b.edit->setText(text);
        }
    }
    btSample_->setText(bannTitle_->text());
    {
        const QSignalBlocker block(repType_);
        repType_->setCurrentIndex(static_cast<int>(live_.RepType));
    }
    {
        const QSignalBlocker block(fileExtension_);
        fileExtension_->setCurrentIndex(
            live_.FileExtension.empty() ? -1 : fileExtension_->findText(Q(live_.FileExtension)));
    }
    {
        const QSignalBlocker block(livingMode_);
        const auto* mode =
            std::find(std::begin(kLivingModes), std::end(kLivingModes), live_.Living);
        livingMode_->setCurrentIndex(
            mode == std::end(kLivingModes) ? 0 : static_cast<int>(mode - std::begin(kLivingModes)));
    }
    {
        const QSignalBlocker block(pageStyle_);
        pageStyle_->setCurrentIndex(live_.Style == PageStyle::Modern ? 1 : 0);
    }
    if (livingYears_->value() != live_.LivingYears) {
        const QSignalBlocker block(livingYears_);
        livingYears_->setValue(live_.LivingYears);
        ScheduleLivingCount();
    }
    for (auto [list, step] : {std::pair{btFont_, live_.BTFont}, std::pair{inFont_, live_.INFont},
                              std::pair{gnFont_, live_.GNFont}}) {
        const QSignalBlocker block(list);
        list->setCurrentIndex(step);
    }
    // Family group records cover everyone: the label says so, the start person stays.
    startName_->setText(live_.RepType == ReportType::FamilyGroupRecords ? QString("All")
                                                                        : Q(live_.StartName));
    ShowSelections();
    PaintColors();
    ShowFontSamples();
}

void OptionsDialog::ShowSelections() {
    // Two choices of a stored row may both be set or both clear; the buttons show them as
    // they are until the user chooses one.
    for (auto [button, chosen] :
         {std::pair{homeTextSel_, live_.HomeTextSel}, std::pair{homeImageSel_, live_.HomeImageSel},
          std::pair{emailTextSel_, live_.EMailTextSel},
          std::pair{emailImageSel_, live_.EMailImageSel}}) {
        const QSignalBlocker block(button);
        button->setAutoExclusive(false);
        button->setChecked(chosen);
        button->setAutoExclusive(true);
    }
}

void OptionsDialog::PaintColors() {
    for (const ColorRow* row : {&bg_, &fg_, &lk_, &al_, &vl_, &bt_, &in_, &gn_}) {
        SetBackground(row->swatch, live_.*row->value);
    }
    for (QLabel* sample : {txSample_, lkSample_, alSample_, vlSample_, btSample_}) {
        SetBackground(sample, live_.BGColor);
    }
    for (QLabel* sample : {inSample_, gnSample_}) {
        SetBackground(sample, namePageColor_);
    }
    SetForeground(txSample_, live_.FGColor);
    SetForeground(lkSample_, live_.LKColor);
    SetForeground(alSample_, live_.ALColor);
    SetForeground(vlSample_, live_.VLColor);
    SetForeground(btSample_, live_.BTColor);
    SetForeground(inSample_, live_.INColor);
    SetForeground(gnSample_, live_.GNColor);
}

void OptionsDialog::ShowFontSamples() {
    for (auto [sample, step] :
         {std::pair{btFontSample_, live_.BTFont}, std::pair{inFontSample_, live_.INFont},
          std::pair{gnFontSample_, live_.GNFont}}) {
        QFont font = sample->font();
        font.setPointSize(8 + 2 * std::clamp(step, 0, 4));
        sample->setFont(font);
    }
}

void OptionsDialog::OnRepType(int index) {
    if (index < 0) {
        return;
    }
    const auto type = static_cast<ReportType>(index);
    ChooseReportType(live_, type);
    EnableForReportType(type);
    ShowLiveOptions();
}

void OptionsDialog::EnableForReportType(ReportType type) {
    const std::initializer_list<QWidget*> always = {fileOptions_, omitDates_, btFont_, bt_.button,
                                                    titleFrame_};
    switch (type) {
    case ReportType::None:
        break;
    case ReportType::DescendancyList:
        SetEnabled(always, true);
        SetEnabled({startName_, indiBrowse_}, true);
        SetEnabled({genSurnameList_, gendexList_, newPage_, fileMax_, label3_, gnFont_, gn_.button,
                    inclNotes_},
                   false);
        break;
    case ReportType::ModifiedRegister:
        SetEnabled(always, true);
        SetEnabled({newPage_, startName_, indiBrowse_, gnFont_, gn_.button, inclNotes_}, true);
        SetEnabled({fileMax_, genSurnameList_, gendexList_, label3_}, false);
        break;
    case ReportType::FamilyGroupRecords:
        SetEnabled(always, true);
        SetEnabled({label3_, fileMax_, genSurnameList_, gendexList_, inclNotes_}, true);
        SetEnabled({newPage_, startName_, indiBrowse_, gnFont_, gn_.button}, false);
        break;
    case ReportType::Ahnentafel:
        SetEnabled(always, true);
        SetEnabled({startName_, indiBrowse_, gnFont_, gn_.button}, true);
        SetEnabled({genSurnameList_, gendexList_, newPage_, fileMax_, label3_, inclNotes_}, false);
        break;
    }
}

void OptionsDialog::OnUseBanner(bool ticked) {
    bannChoose_->setEnabled(ticked);
}

void OptionsDialog::OnUseBkgnd(bool ticked) {
    // Ticked: the page behind the image is white. Unticked: the stored colour comes back,
    // not one chosen since the last Apply.
    live_.SetUseBkgnd(ticked);
    if (!ticked) {
        bkgndFile_->setText("");
    }
    SetEnabled({bkgndFile_, bkgndChoose_}, ticked);
    bg_.button->setEnabled(!ticked);
    PaintColors();
}

void OptionsDialog::OnUseURLOption(bool ticked) {
    SetEnabled({urlFrame_, homeTextSel_, homeImageSel_, homeText_, homeImage_, homeImageChoose_},
               ticked);
}

void OptionsDialog::OnHomeTextSel() {
    homeText_->setEnabled(true);
    homeImage_->setText("");
    SetEnabled({homeImage_, homeImageChoose_}, false);
}

void OptionsDialog::OnHomeImageSel() {
    homeText_->setText("");
    homeText_->setEnabled(false);
    SetEnabled({homeImage_, homeImageChoose_}, true);
}

void OptionsDialog::OnUseEMailOption(bool ticked) {
    if (!ticked) {
        SetEnabled(
            {emailFrame_, emailTextSel_, emailImageSel_, emailText_, emailImage_, emailChoose_},
            false);
        return;
    }
    SetEnabled({emailFrame_, emailTextSel_, emailImageSel_, emailText_}, true);
    SetEnabled({emailImage_, emailChoose_}, false);
    emailChoose_->setEnabled(emailImageSel_->isChecked());
}

void OptionsDialog::OnEMailTextSel() {
    emailText_->setEnabled(true);
    emailImage_->setText("");
    SetEnabled({emailImage_, emailChoose_}, false);
}

void OptionsDialog::OnEMailImageSel() {
    emailText_->setText("");
    emailText_->setEnabled(false);
    SetEnabled({emailImage_, emailChoose_}, true);
}

void OptionsDialog::OnChooseColor(const ColorRow& row) {
    const std::int32_t chosen = platform_.colors.ChooseColor(live_.*row.value);
    live_.*row.value = chosen;
    if (&row == &bg_) {
        namePageColor_ = chosen;
    }
    PaintColors();
}

void OptionsDialog::OnChooseImage(const char* title, QLineEdit* target) {
    static const std::string kPatterns = "*.gif;*.jpg;*.jpeg;*.bmp";
    if (const auto chosen =
            platform_.files.ChooseOpenFile(title, "Graphic Image Files", kPatterns, kPatterns)) {
        // Pages name the image without a folder; the chooser made its folder current.
        target->setText(Q(std::filesystem::path(*chosen).filename().string()));
    }
}

void OptionsDialog::OnChooseDirectory() {
    // The desktop's folder dialog, at the last output folder (or the current one).
    std::error_code ec;
    const std::string start = std::filesystem::is_directory(live_.DirName, ec)
                                  ? live_.DirName
                                  : std::filesystem::current_path(ec).string();
    if (const auto chosen = platform_.files.ChooseDirectory("Create HTML In Directory", start)) {
        dirName_->setText(Q(*chosen));
    }
}

bool OptionsDialog::OfferToCreateOutputFolder() {
    std::error_code ec;
    if (live_.DirName.empty() || std::filesystem::is_directory(live_.DirName, ec)) {
        return true;
    }
    if (!platform_.prompter.AskYesNo("Create In Directory", "The folder " + live_.DirName +
                                                                " does not exist. Create it?")) {
        return true; // the run checks say what is wrong with it
    }
    if (!std::filesystem::create_directories(live_.DirName, ec) && ec) {
        platform_.prompter.Message(MessageIcon::Exclamation, "Create In Directory",
                                   "The folder " + live_.DirName +
                                       " cannot be created: " + ec.message());
        return false;
    }
    return true;
}

void OptionsDialog::OnIndiBrowse() {
    if (live_.RepType == ReportType::None) {
        platform_.prompter.Message(MessageIcon::Exclamation, "Choose Person",
                                   "Choose a Report Type First");
        return;
    }
    if (inModal_) {
        browsePending_ = true;
        hide(); // ends this showing; ShowModal shows the browser, then the dialog again
        return;
    }
    ChooseStartPersonNow();
}

void OptionsDialog::ChooseStartPersonNow() {
    if (chooseStartPerson_) {
        chooseStartPerson_();
    }
    ShowLiveOptions();
}

void OptionsDialog::ScheduleLivingCount() {
    livingCount_->start();
}

void OptionsDialog::CountLiving() {
    const ui::BusyPointer busy;
    ShowLivingCount(
        privacy::LivingPeople::Find(tree_.Db(), {live_.LivingYears, privacy::ThisYear()})
            .LivingCount());
}

void OptionsDialog::ShowLivingCount(std::int64_t count) {
    whoIsLiving_->setText(QString("Who is treated as li&ving? (%1)").arg(count));
}

void OptionsDialog::OnWhoIsLiving() {
    livingCount_->stop(); // the list counts them itself
    LivingPeopleDialog list(platform_, tree_.Db(), live_.Living, live_.LivingYears, this);
    ShowLivingCount(list.LivingCount());
    list.exec();
    ShowLivingCount(list.LivingCount()); // after the marks given there
}

void OptionsDialog::OnOk() {
    if (mode_ == Mode::Run) {
        if (!OfferToCreateOutputFolder()) {
            return;
        }
        const bool prepared = html::PrepareRun(tree_, live_, platform_.prompter);
        ShowLiveOptions(); // the prefix in small letters
        if (!prepared) {
            if (!html::HasStartPerson(tree_, live_)) {
                OnIndiBrowse(); // "Select an Individual" was said: the chooser opens
            }
            return;
        }
    } else if (!OptionsValid(live_, platform_.prompter)) {
        return;
    }
    accept();
}

void OptionsDialog::OnApply() {
    if (!OptionsValid(live_, platform_.prompter)) {
        return;
    }
    db::RecordSet& row = *tree_.Options;
    db::Database& database = tree_.Db();
    // The Options row and the choice for living people are saved together or not at all.
    try {
        database.BeginTrans();
        row.MoveFirst();
        SaveOptions(live_, row);
        privacy::WritePrivacyChoice(database, {live_.Living, live_.LivingYears});
        WritePageStyle(database, live_.Style);
        database.CommitTrans();
        live_.StoredBGColor = live_.BGColor;
    } catch (const db::StoreError& e) {
        row.CancelUpdate(); // the row stays as it was
        if (database.InTransaction()) {
            try {
                database.Rollback();
            } catch (const db::StoreError&) {
                // a failed COMMIT may have ended the transaction already
            }
        }
        platform_.prompter.Message(MessageIcon::Critical, "Apply", db::FailureText(e));
    }
}

void OptionsDialog::OnCancel() {
    ResetStartPerson();
    QDialog::reject();
}

void OptionsDialog::reject() {
    OnCancel();
}

void OptionsDialog::ResetStartPerson() {
    {
        const QSignalBlocker block(repType_);
        repType_->setCurrentIndex(0);
    }
    OnRepType(0);
    // The start person goes back to the one the tree's last run used, or to none: never to
    // someone the user did not choose.
    live_.StartName.clear();
    live_.StartRIN = 0;
    RestoreLastRun(tree_, live_, LastRunChoices::StartPerson);
    ShowLiveOptions();
}

void OptionsDialog::OnHelp() {
    platform_.help.ShowHelpTopic(100 + 10 * tabs_->currentIndex());
}

} // namespace rw::options
