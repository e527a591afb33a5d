#pragma once

#include <QString>

class QWidget;

namespace quivrel {

// The program's modal message boxes. Tests put their own answers in place of the real boxes.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // An explanation with only an OK button and no icon.
    virtual void inform(QWidget *parent, const QString &title, const QString &text) = 0;
    // A question with a question-mark icon and the buttons Yes and No; true when the answer is Yes.
    virtual bool ask(QWidget *parent, const QString &title, const QString &question) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void inform(QWidget *parent, const QString &title, const QString &text) override;
    bool ask(QWidget *parent, const QString &title, const QString &question) override;
};

} // namespace quivrel
