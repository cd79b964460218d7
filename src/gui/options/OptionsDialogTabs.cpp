// The four tabs of the options dialog: their frames and controls, each control bound to its
// live option.
#include "db/RecordSet.h"
#include "db/TableDef.h"
#include "gui/options/OptionsDialog.h"
#include "options/PageStyleChoice.h"
#include "privacy/LivingMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace rw::options {

namespace {

// Builds a caption whose buddy is the given control, so a letter marked with "&" in text moves
// focus to that control. The label has no object name, and the layout it is added to takes
// ownership of it.
QLabel* Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// Builds a sunken, centred, plain-text preview panel for the colour and font samples. Auto-fill
// makes Qt paint its background from its palette, so a background colour set on it shows inside
// the panel.
QLabel* Sample(const char* name, const QString& text) {
    auto* sample = new QLabel(text);
    sample->setObjectName(name);
    sample->setTextFormat(Qt::PlainText);
    sample->setAlignment(Qt::AlignCenter);
    sample->setFrameShape(QFrame::Panel);
    sample->setFrameShadow(QFrame::Sunken);
    sample->setAutoFillBackground(true);
    sample->setMinimumHeight(30);
    return sample;
}

// Builds a list with five entries. Index 0 is "Normal" and index n is "+n"; the font tab stores
// the index itself as the option's step, so the order of these entries is the stored meaning.
QComboBox* SizeList(const char* name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems({"Normal", "+1", "+2", "+3", "+4"});
    return list;
}

// Builds a titled group box with an object name, so the frame can be found by name.
QGroupBox* Frame(const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(name);
    return frame;
}

} // namespace

// Builds a named tick box, records it with its option member in checks_, and writes every toggle
// straight into live_. A setChecked from code that changes the state also emits toggled, so it
// writes live_ as well.
QCheckBox* OptionsDialog::Check(const char* name, const QString& caption,
                                bool HtmlOptions::*value) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    checks_.push_back({box, value});
    connect(box, &QCheckBox::toggled, this, [this, value](bool ticked) { live_.*value = ticked; });
    return box;
}

// Builds a named line edit bound to a string member of live_; each edit is converted with
// toStdString, which gives UTF-8. Only a stored field gets a length cap, and that cap comes from
// the Options table definition.
QLineEdit* OptionsDialog::Text(const char* name, std::string HtmlOptions::*value, bool stored) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    if (stored) {
        // A longer text could not be saved by Apply. The limit counts UTF-16 units, never
        // fewer than the characters the field counts.
        int size = db::kDefaultTextLength;
        // The field whose name equals the control's object name gives the cap. When several match,
        // the last one wins; a field of size 0 or less, or no match, leaves kDefaultTextLength.
        for (const db::FieldDef& f : tree_.Options->Fields()) {
            if (f.name == name && f.size > 0) {
                size = f.size;
            }
        }
        edit->setMaxLength(size);
    }
    // Recorded alongside checks_, pairing the edit with the member it writes.
    texts_.push_back({edit, value});
    connect(edit, &QLineEdit::textChanged, this,
            [this, value](const QString& text) { live_.*value = text.toStdString(); });
    return edit;
}

// Builds a named push button; a "&" in caption marks its access letter.
QPushButton* OptionsDialog::Button(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // Enter in a text box must not press OK, which in "Run" mode starts a run.
    button->setAutoDefault(false);
    return button;
}

// Stacks five frames: report, HTML output, file options, living people and page style. Controls
// needed elsewhere are kept as members; the rest are reached only through the live_ bindings made
// by Check and Text. repType_ and fileExtension_ are not connected to live_ here.
QWidget* OptionsDialog::BuildGeneralTab() {
    auto* report = Frame("Frame2", "Report Options");
    repType_ = new QComboBox;
    repType_->setObjectName("RepType");
    // Index 0 is a placeholder, so the report types sit at indices 1 to 4 in this order.
    repType_->addItems({"<none selected>", "Descendancy List", "Modified Register",
                        "Family Group Records", "Ahnentafel List"});
    startName_ = new QLabel;
    startName_->setObjectName("StartName");
    startName_->setTextFormat(Qt::PlainText);
    startName_->setFrameShape(QFrame::Panel);
    startName_->setFrameShadow(QFrame::Sunken);
    // An ignored horizontal size means a long start name is cut off instead of widening the
    // dialog.
    startName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The choose buttons of a tab take S and E; the other controls share the letters left.
    indiBrowse_ = Button("IndiBrowse", "Choo&se");
    auto* reportGrid = new QGridLayout(report);
    reportGrid->addWidget(Caption("Type", repType_), 0, 0);
    reportGrid->addWidget(repType_, 0, 1);
    // The caption's buddy is the button, because the name label itself cannot take focus.
    reportGrid->addWidget(Caption("Name", indiBrowse_), 1, 0);
    reportGrid->addWidget(startName_, 1, 1);
    reportGrid->addWidget(indiBrowse_, 1, 2);
    reportGrid->setColumnStretch(1, 1);

    auto* output = Frame("Frame5", "HTML Output");
    fileExtension_ = new QComboBox;
    fileExtension_->setObjectName("FileExtension");
    fileExtension_->addItems({"html", "htm"});
    // Not stored, so unlike the stored fields it has no length cap.
    QLineEdit* filePrefix = Text("FilePrefix", &HtmlOptions::FilePrefix, false);
    filePrefix->setMaximumWidth(120);
    dirName_ = Text("DirName", &HtmlOptions::DirName, false);
    auto* dirBrowse = Button("DirBrowse", "Choos&e");
    auto* outputGrid = new QGridLayout(output);
    outputGrid->addWidget(Caption("File Extension", fileExtension_), 0, 0);
    outputGrid->addWidget(fileExtension_, 0, 1, Qt::AlignLeft);
    outputGrid->addWidget(Caption("File Prefix", filePrefix), 0, 2, Qt::AlignRight);
    outputGrid->addWidget(filePrefix, 0, 3);
    outputGrid->addWidget(Caption("Create In Directory", dirName_), 1, 0);
    outputGrid->addWidget(dirName_, 1, 1, 1, 3);
    outputGrid->addWidget(dirBrowse, 1, 4);
    outputGrid->setColumnStretch(1, 1);
    connect(dirBrowse, &QPushButton::clicked, this, [this] { OnChooseDirectory(); });

    fileOptions_ = Frame("ReportOptions", "File Options");
    QCheckBox* includeDate =
        Check("IncludeDate", "Include Update Date on each page", &HtmlOptions::IncludeDate);
    gendexList_ = Check("GENDEXList", "Generate GENDEX File", &HtmlOptions::GENDEXList);
    omitDates_ = Check("OmitDates", "Omit Dates if born after", &HtmlOptions::OmitDates);
    QLineEdit* aftYear = Text("AftYear", &HtmlOptions::AftYear, false);
    aftYear->setMaximumWidth(60);
    inclNotes_ = Check("InclNotes", "Include Notes", &HtmlOptions::InclNotes);
    newPage_ = Check("NewPage", "New Page Each Generation", &HtmlOptions::NewPage);
    genSurnameList_ =
        Check("GenSurnameList", "Generate Surname List and Index", &HtmlOptions::GenSurnameList);
    fileMax_ = Text("FileMax", &HtmlOptions::FileMax, false);
    fileMax_->setMaximumWidth(60);
    // Kept as a member together with fileMax_, under the object name "Label3".
    label3_ = Caption("Individuals Per File", fileMax_);
    label3_->setObjectName("Label3");
    auto* omit = new QHBoxLayout;
    omit->addWidget(omitDates_);
    omit->addWidget(aftYear);
    omit->addStretch();
    auto* perFile = new QHBoxLayout;
    perFile->addWidget(fileMax_);
    perFile->addWidget(label3_);
    perFile->addStretch();
    auto* optionsGrid = new QGridLayout(fileOptions_);
    optionsGrid->addWidget(includeDate, 0, 0);
    optionsGrid->addLayout(omit, 1, 0);
    optionsGrid->addWidget(inclNotes_, 2, 0);
    optionsGrid->addWidget(newPage_, 3, 0);
    optionsGrid->addWidget(gendexList_, 0, 1);
    optionsGrid->addWidget(genSurnameList_, 1, 1);
    optionsGrid->addLayout(perFile, 2, 1);

    // Who is treated as living and how the pages show them: every report has living people,
    // so these stay enabled whatever the report type.
    auto* living = Frame("LivingFrame", "Living People");
    livingMode_ = new QComboBox;
    livingMode_->setObjectName("LivingMode");
    // Items are added in kLivingModes order, so a list index is also an index into kLivingModes;
    // the handler below relies on this.
    for (const LivingMode mode : kLivingModes) {
        const std::string_view caption = LivingModeCaption(mode);
        livingMode_->addItem(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    livingYears_ = new QSpinBox;
    livingYears_->setObjectName("LivingYears");
    livingYears_->setRange(kFewestLivingYears, kMostLivingYears);
    // This value is set before the valueChanged connection is made, so the default neither writes
    // live_ nor calls ScheduleLivingCount.
    livingYears_->setValue(kDefaultLivingYears);
    whoIsLiving_ = Button("WhoIsLiving", "Who is treated as li&ving?");
    auto* livingGrid = new QGridLayout(living);
    livingGrid->addWidget(Caption("Living &people:", livingMode_), 0, 0);
    livingGrid->addWidget(livingMode_, 0, 1, Qt::AlignLeft);
    livingGrid->addWidget(Caption("Living up to (&years):", livingYears_), 1, 0);
    livingGrid->addWidget(livingYears_, 1, 1, Qt::AlignLeft);
    livingGrid->addWidget(whoIsLiving_, 1, 2, Qt::AlignRight);
    livingGrid->setColumnStretch(2, 1);
    // The page style: Classic as the pages always were, or Modern.
    pageStyle_ = new QComboBox;
    pageStyle_->setObjectName("PageStyle");
    // Classic is added at index 0 and Modern at index 1; the handler below maps indices by this
    // order.
    for (const PageStyle style : {PageStyle::Classic, PageStyle::Modern}) {
        const std::string_view caption = PageStyleCaption(style);
        pageStyle_->addItem(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    auto* pages = Frame("PageStyleFrame", "Pages");
    auto* pagesRow = new QHBoxLayout(pages);
    pagesRow->addWidget(Caption("Page s&tyle:", pageStyle_));
    pagesRow->addWidget(pageStyle_);
    pagesRow->addStretch();
    connect(pageStyle_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Only index 1 gives Modern. Any other index, including -1 for an empty list, gives
        // Classic.
        live_.Style = index == 1 ? PageStyle::Modern : PageStyle::Classic;
    });
    connect(livingMode_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 (no current item) is skipped, so kLivingModes is never indexed with it.
        if (index >= 0) {
            live_.Living = kLivingModes[index];
        }
    });
    connect(livingYears_, &QSpinBox::valueChanged, this, [this](int years) {
        live_.LivingYears = years;
        // Each change of the years both updates live_ and asks for the living count to be
        // scheduled.
        ScheduleLivingCount();
    });
    // A single-shot 250 ms timer owned by the dialog. Its timeout is not connected here.
    livingCount_ = new QTimer(this);
    livingCount_->setSingleShot(true);
    livingCount_->setInterval(250);

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(report);
    layout->addWidget(output);
    layout->addWidget(fileOptions_);
    layout->addWidget(living);
    layout->addWidget(pages);
    layout->addStretch();
    return tab;
}

QWidget* OptionsDialog::BuildFormatTab() {
    titleFrame_ = Frame("Frame1", "Title");
    QCheckBox* useTitle = Check("UseTitle", "Text Title", &HtmlOptions::UseTitle);
    // Kept as a member because BuildColorsTab copies its text into btSample_. This tab must
    // therefore be built first.
    bannTitle_ = Text("BannTitle", &HtmlOptions::BannTitle, true);
    QCheckBox* useBanner = Check("UseBanner", "Image File", &HtmlOptions::UseBanner);
    QLineEdit* bannFile = Text("BannFile", &HtmlOptions::BannFile, true);
    bannChoose_ = Button("BannChoose", "Choo&se");
    auto* titleGrid = new QGridLayout(titleFrame_);
    titleGrid->addWidget(useTitle, 0, 0);
    titleGrid->addWidget(bannTitle_, 0, 1, 1, 3);
    titleGrid->addWidget(useBanner, 1, 0);
    titleGrid->addWidget(Caption("File", bannFile), 1, 1);
    titleGrid->addWidget(bannFile, 1, 2);
    titleGrid->addWidget(bannChoose_, 1, 3);
    titleGrid->setColumnStretch(2, 1);
    connect(useBanner, &QCheckBox::toggled, this, &OptionsDialog::OnUseBanner);
    // The lambda writes btSample_, which only BuildColorsTab creates. The title text must not
    // change before that tab exists.
    connect(bannTitle_, &QLineEdit::textChanged, this,
            [this](const QString& text) { btSample_->setText(text); });
    connect(bannChoose_, &QPushButton::clicked, this,
            [this, bannFile] { OnChooseImage("Select Banner Image", bannFile); });

    auto* background = Frame("Frame3", "Background");
    useBkgnd_ = Check("UseBkgnd", "Use Image", &HtmlOptions::UseBkgnd);
    bkgndFile_ = Text("BkgndFile", &HtmlOptions::BkgndFile, true);
    bkgndChoose_ = Button("BkgndChoose", "Choos&e");
    auto* backgroundGrid = new QGridLayout(background);
    backgroundGrid->addWidget(useBkgnd_, 0, 0);
    backgroundGrid->addWidget(Caption("File", bkgndFile_), 0, 1);
    backgroundGrid->addWidget(bkgndFile_, 0, 2);
    backgroundGrid->addWidget(bkgndChoose_, 0, 3);
    backgroundGrid->setColumnStretch(2, 1);
    connect(useBkgnd_, &QCheckBox::toggled, this, &OptionsDialog::OnUseBkgnd);
    connect(bkgndChoose_, &QPushButton::clicked, this,
            [this] { OnChooseImage("Select Background Image", bkgndFile_); });

    auto* fonts = Frame("Frame11", "Fonts");
    btFont_ = SizeList("BTFont");
    inFont_ = SizeList("INFont");
    gnFont_ = SizeList("GNFont");
    btFontSample_ = Sample("BTFontSample", "Aa Bb Cc Dd Ee");
    inFontSample_ = Sample("INFontSample", "Aa Bb Cc Dd Ee");
    gnFontSample_ = Sample("GNFOntSample", "Aa Bb Cc Dd Ee");
    auto* fontGrid = new QGridLayout(fonts);
    // Each row ties a caption, a size list, its sample and the int member of HtmlOptions that the
    // list's index is stored in.
    const struct {
        const char* caption;
        QComboBox* list;
        QLabel* sample;
        int HtmlOptions::*step;
    } rows[] = {{"Banner", btFont_, btFontSample_, &HtmlOptions::BTFont},
                {"Individual", inFont_, inFontSample_, &HtmlOptions::INFont},
                {"Generation", gnFont_, gnFontSample_, &HtmlOptions::GNFont}};
    int row = 0;
    for (const auto& r : rows) {
        // 36 leaves room for the largest step, which is larger than the default minimum of 30 set
        // by Sample.
        r.sample->setMinimumHeight(36); // room for the largest step, so nothing jumps
        fontGrid->addWidget(Caption(r.caption, r.list), row, 0);
        fontGrid->addWidget(r.list, row, 1);
        fontGrid->addWidget(r.sample, row, 2);
        connect(r.list, &QComboBox::currentIndexChanged, this, [this, step = r.step](int index) {
            // The list index is stored as the step: "Normal" stores 0 and "+2" stores 2. An index
            // of -1 from an empty list would be stored as it is.
            live_.*step = index;
            ShowFontSamples();
        });
        ++row;
    }
    fontGrid->setColumnStretch(2, 1);

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(titleFrame_);
    layout->addWidget(background);
    layout->addWidget(fonts);
    layout->addStretch();
    return tab;
}

// Fills a ColorRow with a chooser button, a fixed 28 by 22 swatch and the option member it edits.
// The click lambda captures row by reference, so the ColorRow must outlive its button; the rows
// passed in are dialog members.
void OptionsDialog::MakeColorRow(ColorRow& row, const char* button, const QString& caption,
                                 const char* swatch, std::int32_t HtmlOptions::*value) {
    row.button = Button(button, caption);
    row.swatch = new QFrame;
    row.swatch->setObjectName(swatch);
    row.swatch->setFrameShape(QFrame::Box);
    row.swatch->setAutoFillBackground(true);
    row.swatch->setFixedSize(28, 22);
    row.value = value;
    connect(row.button, &QPushButton::clicked, this, [this, &row] { OnChooseColor(row); });
}

// With two or more rows, the choosers share one line and the sample sits below it at full width.
// With a single row, the sample goes to the right of the button and takes the spare width through
// stretch 1. Every pointer in rows is dereferenced.
QGroupBox* OptionsDialog::ColorFrame(const char* frameName, const QString& caption,
                                     std::initializer_list<ColorRow*> rows, QLabel* sample) {
    QGroupBox* frame = Frame(frameName, caption);
    auto* choosers = new QHBoxLayout;
    for (ColorRow* row : rows) {
        choosers->addWidget(row->button);
        choosers->addWidget(row->swatch);
        choosers->addSpacing(8);
    }
    auto* layout = new QVBoxLayout(frame);
    if (rows.size() > 1) {
        choosers->addStretch();
        layout->addLayout(choosers);
        layout->addWidget(sample);
    } else {
        choosers->addWidget(sample, 1);
        layout->addLayout(choosers);
    }
    return frame;
}

QWidget* OptionsDialog::BuildColorsTab() {
    // The captions of the first five buttons are HTML body attribute names; the last three name
    // parts of the page.
    MakeColorRow(bg_, "BGChoose", "BGCOLOR=", "BGSwatch", &HtmlOptions::BGColor);
    MakeColorRow(fg_, "FGChoose", "TEXT=", "FGSwatch", &HtmlOptions::FGColor);
    MakeColorRow(lk_, "LKChoose", "LINK=", "LKSwatch", &HtmlOptions::LKColor);
    MakeColorRow(al_, "ALChoose", "ALINK=", "ALSwatch", &HtmlOptions::ALColor);
    MakeColorRow(vl_, "VLChoose", "VLINK=", "VLSwatch", &HtmlOptions::VLColor);
    MakeColorRow(bt_, "BTChoose", "Title", "BTSwatch", &HtmlOptions::BTColor);
    MakeColorRow(in_, "INChoose", "Name", "INSwatch", &HtmlOptions::INColor);
    MakeColorRow(gn_, "GNChoose", "Header", "GNSwatch", &HtmlOptions::GNColor);
    txSample_ = Sample("TXSample", "Sample TEXT Foreground and Background Colors as Selected");
    lkSample_ = Sample("LKSample", "LINK");
    alSample_ = Sample("ALSample", "Active Link");
    vlSample_ = Sample("VLSample", "VISITED LINK");
    // Starts from the banner title already typed. This line dereferences bannTitle_, so
    // BuildFormatTab must run first.
    btSample_ = Sample("BTSample", bannTitle_->text());
    // A long title is cut off in the sample rather than widening the dialog.
    btSample_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    btSample_->setMinimumWidth(120);
    inSample_ = Sample("INSample", "Name Sample");
    gnSample_ = Sample("GNSample", "Header Sample");

    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    // The text frame spans both columns of row 0, and the six single-row frames fill rows 1 to 3
    // two at a time. Row 4 stretches to take the spare height.
    grid->addWidget(ColorFrame("Frame6", "Text Background/Foreground", {&bg_, &fg_}, txSample_), 0,
                    0, 1, 2);
    grid->addWidget(ColorFrame("Frame7", "Normal Links", {&lk_}, lkSample_), 1, 0);
    grid->addWidget(ColorFrame("Frame8", "Active Links", {&al_}, alSample_), 1, 1);
    grid->addWidget(ColorFrame("Frame9", "Visited Links", {&vl_}, vlSample_), 2, 0);
    grid->addWidget(ColorFrame("Frame10", "Banner Title", {&bt_}, btSample_), 2, 1);
    grid->addWidget(ColorFrame("Frame4", "Individual Name", {&in_}, inSample_), 3, 0);
    grid->addWidget(ColorFrame("Frame12", "Generation Headers", {&gn_}, gnSample_), 3, 1);
    grid->setRowStretch(4, 1);
    return tab;
}

QWidget* OptionsDialog::BuildUrlTab() {
    QCheckBox* useUrl = Check("UseURLOption", "Use URL Options", &HtmlOptions::UseURLOption);
    QCheckBox* useEMail =
        Check("UseEMailOption", "Use E-Mail Options", &HtmlOptions::UseEMailOption);
    connect(useUrl, &QCheckBox::toggled, this, &OptionsDialog::OnUseURLOption);
    connect(useEMail, &QCheckBox::toggled, this, &OptionsDialog::OnUseEMailOption);

    urlFrame_ = Frame("URLFrame", "URL Options");
    QLineEdit* homeUrl = Text("HomeURL", &HtmlOptions::HomeURL, true);
    // These radio buttons are reparented into urlFrame_ by its layout, and the e-mail pair into
    // emailFrame_. Qt's auto-exclusion works among siblings, so each pair excludes only its own
    // partner.
    homeTextSel_ = new QRadioButton("Text to go Home");
    homeTextSel_->setObjectName("HomeTextSel");
    homeImageSel_ = new QRadioButton("Image to go Home");
    homeImageSel_->setObjectName("HomeImageSel");
    homeText_ = Text("HomeText", &HtmlOptions::HomeText, true);
    homeImage_ = Text("HomeImage", &HtmlOptions::HomeImage, true);
    homeImageChoose_ = Button("HomeImageChoose", "Choo&se");
    auto* urlGrid = new QGridLayout(urlFrame_);
    urlGrid->addWidget(Caption("Home Page URL", homeUrl), 0, 0);
    urlGrid->addWidget(homeUrl, 0, 1, 1, 2);
    urlGrid->addWidget(homeTextSel_, 1, 0);
    urlGrid->addWidget(homeText_, 1, 1, 1, 2);
    urlGrid->addWidget(homeImageSel_, 2, 0);
    urlGrid->addWidget(homeImage_, 2, 1);
    urlGrid->addWidget(homeImageChoose_, 2, 2);
    urlGrid->setColumnStretch(1, 1);
    connect(homeImageChoose_, &QPushButton::clicked, this,
            [this] { OnChooseImage("Select Go To Home Page Image", homeImage_); });

    emailFrame_ = Frame("EMailFrame", "E-Mail Options");
    QLineEdit* address = Text("EMailAddress", &HtmlOptions::EMailAddress, true);
    emailTextSel_ = new QRadioButton("Text to Send Mail");
    emailTextSel_->setObjectName("EMailTextSel");
    emailImageSel_ = new QRadioButton("Image to Send Mail");
    emailImageSel_->setObjectName("EMailImageSel");
    emailText_ = Text("EMailText", &HtmlOptions::EMailText, true);
    emailImage_ = Text("EMailImage", &HtmlOptions::EMailImage, true);
    emailChoose_ = Button("EMailChoose", "Choos&e");
    auto* emailGrid = new QGridLayout(emailFrame_);
    emailGrid->addWidget(Caption("E-Mail Address", address), 0, 0);
    emailGrid->addWidget(address, 0, 1, 1, 2);
    emailGrid->addWidget(emailTextSel_, 1, 0);
    emailGrid->addWidget(emailText_, 1, 1, 1, 2);
    emailGrid->addWidget(emailImageSel_, 2, 0);
    emailGrid->addWidget(emailImage_, 2, 1);
    emailGrid->addWidget(emailChoose_, 2, 2);
    emailGrid->setColumnStretch(1, 1);
    connect(emailChoose_, &QPushButton::clicked, this,
            [this] { OnChooseImage("Select Send E-Mail Image", emailImage_); });

    // Each pair of option buttons writes both of its choices, then reacts to the one chosen.
    const auto pair = [this](QRadioButton* text, QRadioButton* image, bool HtmlOptions::*textSel,
                             bool HtmlOptions::*imageSel, void (OptionsDialog::*onText)(),
                             void (OptionsDialog::*onImage)()) {
        // Switching a pair emits toggled on both buttons: false on the one turned off and true on
        // the one turned on. Each signal rewrites both members from isChecked, so once both have
        // fired live_ matches the buttons. Only the signal with chosen set calls the handler for
        // its button.
        for (QRadioButton* button : {text, image}) {
            connect(button, &QRadioButton::toggled, this, [=, this](bool chosen) {
                live_.*textSel = text->isChecked();
                live_.*imageSel = image->isChecked();
                if (chosen) {
                    (this->*(button == text ? onText : onImage))();
                }
            });
        }
    };
    // Binds the home pair: the text choice calls OnHomeTextSel and the image choice calls
    // OnHomeImageSel.
    pair(homeTextSel_, homeImageSel_, &HtmlOptions::HomeTextSel, &HtmlOptions::HomeImageSel,
         &OptionsDialog::OnHomeTextSel, &OptionsDialog::OnHomeImageSel);
    pair(emailTextSel_, emailImageSel_, &HtmlOptions::EMailTextSel, &HtmlOptions::EMailImageSel,
         &OptionsDialog::OnEMailTextSel, &OptionsDialog::OnEMailImageSel);

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    // The two "Use" tick boxes share one row above the two frames.
    auto* uses = new QHBoxLayout;
    uses->addWidget(useUrl);
    uses->addWidget(useEMail);
    uses->addStretch();
    layout->addLayout(uses);
    layout->addWidget(urlFrame_);
    layout->addWidget(emailFrame_);
    layout->addStretch();
    return tab;
}

} // namespace rw::options
