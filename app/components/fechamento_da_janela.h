#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

namespace dromik {

class OperacoesEmCurso;
class UiPort;
struct Servicos;

// The window's close while the client has operations out: the clerk is asked (yes/no) whether to close all
// the same, since what is still out would be dropped unseen; with none out the window closes at once.
class FechamentoDaJanela : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Operations out now.
    Q_PROPERTY(int emCurso READ emCurso NOTIFY emCursoChanged)

public:
    explicit FechamentoDaJanela(QObject *parent = nullptr);
    FechamentoDaJanela(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] int emCurso() const;

    // The window's closing: true lets it close; false keeps it open and asks, and fecharConfirmado follows a
    // yes (the window is closed again, and this time let go).
    Q_INVOKABLE bool podeFechar();

Q_SIGNALS:
    void emCursoChanged();
    void fecharConfirmado();

private:
    [[nodiscard]] QCoro::Task<> perguntar();

    QPointer<OperacoesEmCurso> m_operacoes;
    UiPort *m_ui;
    bool m_perguntando = false;
    bool m_confirmado = false;
};

} // namespace dromik
