#pragma once

#include "message_boxes.h"

#include <QList>
#include <QString>

#include <functional>

// Message boxes that answer from a script and remember what they were asked.
class ScriptedBoxes : public quivrel::MessageBoxes {
public:
    struct Box {
        bool question; // Yes/No with a question mark, or OK only without an icon
        QString title;
        QString text;
    };

    QList<Box> shown;
    QList<bool> answers;                // taken in order; No when the script has run out
    std::function<void()> whileAsking;  // runs while a question is open, before it is answered

    void inform(QWidget *, const QString &title, const QString &text) override
    {
        shown.append({false, title, text});
    }

    bool ask(QWidget *, const QString &title, const QString &question) override
    {
        shown.append({true, title, question});
        if (whileAsking)
            whileAsking();
        return answers.isEmpty() ? false : answers.takeFirst();
    }
};
