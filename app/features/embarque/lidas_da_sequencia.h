#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

class AcaoOcupada;
class EmbarqueSequenciaBase;

// The readings dialog of a sequence loading screen: the marks of its rows, its opening, its "Confirmar"
// (the sequence's confirmation, from here) and its "Remover" (the marked codes off the server and off the
// count). One dialog, and one confirmation or removal from it, at a time; a confirmation or removal takes
// its turn with the reads: a code read meanwhile waits for it, its questions and errors included, and it
// waits for the read under way. What the dialog lists and how it confirms or removes are the screen's.
class LidasDaSequencia : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the sequence loading screens")
    Q_PROPERTY(QStringList unitsSelecionadas READ unitsSelecionadas NOTIFY changed)
    // The dialog's "Confirmar".
    Q_PROPERTY(bool podeConfirmarLidas READ podeConfirmarLidas NOTIFY changed)

public:
    explicit LidasDaSequencia(EmbarqueSequenciaBase &modelo);

    [[nodiscard]] const QStringList &unitsSelecionadas() const;
    // A sequence is chosen, the dialog lists as many codes as it takes, it is not loaded, and no
    // confirmation of it is under way: another would load its codes twice.
    [[nodiscard]] bool podeConfirmarLidas() const;

    // A long press marks or unmarks a code.
    Q_INVOKABLE void selecionarUnits(const QString &codigo);
    Q_INVOKABLE bool estaMarcada(const QString &codigo) const { return unitsSelecionadas().contains(codigo); }
    Q_INVOKABLE void abrirUnitsLidas();
    Q_INVOKABLE void confirmarLidas();
    Q_INVOKABLE void removerLidas();

    // The dialog `dialogo`, given the screen's model as `modelo`, opened once `atualizar` refreshed its list;
    // completes when it closed. With `limparMarcas` no mark outlives it, however it closed.
    [[nodiscard]] QCoro::Task<> abrir(QUrl dialogo, std::function<QCoro::Task<>()> atualizar, bool limparMarcas);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> confirmarDasLidas();
    [[nodiscard]] QCoro::Task<> removerMarcadas();

    EmbarqueSequenciaBase &m_modelo;
    AcaoOcupada *m_dialogo; // one readings dialog at a time
    AcaoOcupada *m_acao; // one confirmation or removal from it at a time
};

} // namespace dromik
