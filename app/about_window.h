#pragma once

#include "fixed_dialog.h"

namespace quivrel {

// The title screen at start, and the window of the About button: title, subtitle, credits, Ok.
class AboutWindow : public FixedDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);
};

} // namespace quivrel
