#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace quivrel {

// The presentation text: the four examples, the sources, key words and contacts.
class ReadmeWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReadmeWindow(QWidget *parent = nullptr);

    // The text as composed, with carriage-return/line-feed line breaks.
    static QString composeText();
    QString text() const { return m_text; }
    QPushButton *okButton() const { return m_okButton; }

signals:
    void okPressed();
    void closedByWindowSystem();

public slots:
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPlainTextEdit *m_textView = nullptr;
    QPushButton *m_okButton = nullptr;
    QString m_text;
};

} // namespace quivrel
