// Access keys for the controls of a window.
#include "gui/ui/AccessKeys.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace rw::ui {

namespace {

// The caption of a control that takes an access key, or nothing for other widgets.
QString* CaptionOf(QWidget* w, QString& storage) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        storage = button->text();
        return &storage;
    }
    return nullptr;
}

void SetCaption(QWidget* w, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(caption);
    }
}

// The letter after a single "&" in caption, or a null character when it has none.
QChar MarkedLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (caption[i + 1] != '&') {
                return caption[i + 1].toUpper();
            }
            ++i; // "&&" is a written "&"
        }
    }
    return {};
}

} // namespace

QString GiveAccessKeys(QWidget* root, const QString& taken) {
    QString used = taken.toUpper();
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    QString caption;
    for (QWidget* w : widgets) {
        // A caption that leads to its field (a list, a number box) keeps the letter it marks.
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr) {
            caption = label->text();
        } else if (CaptionOf(w, caption) == nullptr) {
            continue;
        }
        if (const QChar letter = MarkedLetter(caption); !letter.isNull()) {
            used += letter;
        }
    }
    for (QWidget* w : widgets) {
        if (CaptionOf(w, caption) == nullptr || !MarkedLetter(caption).isNull()) {
            continue;
        }
        for (const bool digits : {false, true}) {
            qsizetype at = -1;
            for (qsizetype i = 0; i < caption.size() && at < 0; ++i) {
                const QChar c = caption[i];
                if ((digits ? c.isDigit() : c.isLetter() && c.unicode() < 128) &&
                    !used.contains(c.toUpper())) {
                    at = i;
                }
            }
            if (at >= 0) {
                used += caption[at].toUpper();
                SetCaption(w, caption.left(at) + "&" + caption.mid(at));
                break;
            }
        }
    }
    return used;
}

} // namespace rw::ui
