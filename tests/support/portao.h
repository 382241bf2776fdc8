#pragma once

// A gate the test opens by hand: a coroutine that awaits it stands still until then, so a test can hold an
// answer back and release it at the moment it chooses.

#include <QObject>

namespace dromik::testing {

class Portao : public QObject
{
    Q_OBJECT

public:
    void abrir() { Q_EMIT aberto(); }

Q_SIGNALS:
    void aberto();
};

} // namespace dromik::testing
