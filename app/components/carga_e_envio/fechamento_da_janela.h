#pragma once

#include "components/carga_e_envio/pergunta_unica.h"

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
    QPointer<OperacoesEmCurso> m_operacoes;
    UiPort *m_ui;
    PerguntaUnica m_pergunta;
    bool m_confirmado = false;
};

} // namespace dromik
