#pragma once

// A gate the test opens by hand: a coroutine that awaits it stands still until then, so a test can hold an
// answer back and release it at the moment it chooses.

#include <QObject>
#include <QTest>

namespace dromik::testing {

class Portao : public QObject
{
    Q_OBJECT

public:
    void abrir() { Q_EMIT aberto(); }

Q_SIGNALS:
    void aberto();
};

// Opens the gate and returns once what waited on it has run on: a listener queued behind theirs is reached only
// after them.
[[nodiscard]] inline bool passarPeloPortao(Portao &portao)
{
    bool passou = false;
    const QMetaObject::Connection depois = QObject::connect(
        &portao, &Portao::aberto, &portao, [&passou] { passou = true; }, Qt::QueuedConnection);
    portao.abrir();
    const bool chegou = QTest::qWaitFor([&passou] { return passou; });
    QObject::disconnect(depois);
    return chegou;
}

} // namespace dromik::testing
