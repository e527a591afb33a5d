#pragma once

#include <QDialog>

class QPushButton;

namespace quivrel {

// The title screen at start, and the window of the About button: title, subtitle, credits, Ok.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    QPushButton *okButton() const { return m_okButton; }
    // Brings the window in front with the focus on Ok.
    void takeFocus();

signals:
    void okPressed();
    void closedByWindowSystem();

public slots:
    // Escape does not close this window: Ok is its only way out.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *m_okButton = nullptr;
};

} // namespace quivrel
