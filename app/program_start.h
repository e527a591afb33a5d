// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace quivrel {

// Turns the toolkit's failure to find a display or a platform into one line on stderr and a
// status (1: no display could be opened, 2: the platform asked for does not exist), instead of an
// abort. Active from this call until platformStarted().
void watchPlatformStart();
void platformStarted();

// Ends the process when another program destroys `window`'s native window: without it the
// process would go on with no window at all.
class DestroyWatch : public QAbstractNativeEventFilter {
public:
    explicit DestroyWatch(QWidget &window);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget &m_window;
};

// Ends the process at once with `status`; no further handler runs. A sanitizer build checks for
// leaks first.
[[noreturn]] void endProcess(int status);

} // namespace quivrel
