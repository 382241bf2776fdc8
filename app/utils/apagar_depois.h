#pragma once

#include <QObject>

namespace dromik {

// A unique_ptr deleter for a QObject that may still be inside one of its own signals when its owner lets
// it go (a coroutine resumed by that signal): deleted once control is back in the event loop.
struct ApagarDepois {
    void operator()(QObject *objeto) const { objeto->deleteLater(); }
};

} // namespace dromik
