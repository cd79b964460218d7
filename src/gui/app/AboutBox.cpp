// The About box.
#include "gui/app/AboutBox.h"

#include "gui/ui/FormPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace rw::app {

// The dialog keeps no state beyond its child widgets, which the layouts give to the dialog. It is
// laid out, sized and centred once, here in the constructor.
AboutBox::AboutBox(const QString& titleLine, QWidget* parent) : QDialog(parent) {
    setObjectName("About");
    setWindowTitle("About Rootweave");
    auto* title = new QLabel(titleLine);
    title->setObjectName("Label1");
    // The title uses the label's own font, made bold and three points larger, so it grows with
    // whatever font the platform gives labels.
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    title->setFont(big);
    // The platform the program runs on, as Qt names it ("Debian GNU/Linux 12 (bookworm),
    // Qt 6.4.2").
    auto* environment = new QLabel("For " + QSysInfo::prettyProductName() + ", Qt " +
                                   QString::fromLatin1(qVersion()));
    environment->setObjectName("Environment");
    auto* notice = new QLabel("Publishes a family tree as linked web pages.\n"
                              "Copyright (c) 2026 The Rootweave developers.\n"
                              "Free software under the MIT licence, without any warranty.");
    notice->setObjectName("LegalNotice");
    // Ok is the default button, so Enter accepts the dialog as a click does; there is no Cancel
    // button, and Esc rejects as in any QDialog.
    auto* ok = new QPushButton("Ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(environment);
    layout->addSpacing(8);
    layout->addWidget(notice);
    layout->addLayout(buttons);
    // adjustSize runs after every widget is in the layout, so CenterForm centres the dialog at its
    // final size; the other order would centre a window of a different size.
    adjustSize();
    ui::CenterForm(this);
}

} // namespace rw::app
