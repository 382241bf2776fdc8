#pragma once

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class BufferDeQuadra;
class UiPort;

// The finalize button of a buffer section and what it and a long press on a cell do: the section's finalized
// state (asked at each section choice), finalizing the section into a lot (the lots the finalize dialog
// offers), resetting a finalized section, and clearing the chosen side. It acts on its buffer's block,
// section and side of the moment; an answer for a section the clerk has left changes nothing on screen.
class FinalizacaoDoBuffer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the buffer screens' models")
    Q_PROPERTY(int verificarBufferFinalizar READ verificarBufferFinalizar NOTIFY changed)
    Q_PROPERTY(bool bufferFinalizado READ bufferFinalizado NOTIFY changed)
    // A section other than 0 is chosen (none counts as not 0, as the finalize button reads it).
    Q_PROPERTY(bool quadraNaoZero READ quadraNaoZero NOTIFY changed)
    // How the finalize button shows: 0 grey "Finalizar", 1 green "Finalizar", 2 amber "Desfinalizar",
    // 3 grey "Desfinalizar". Only 1 finalizes; every other one asks to reset.
    Q_PROPERTY(int botaoFinalizar READ botaoFinalizar NOTIFY changed)
    // The lots the finalize dialog offers, by their descriptions.
    Q_PROPERTY(QStringList lotesFinalizar READ lotesFinalizar NOTIFY changed)

public:
    // Its buffer owns it and outlives it.
    FinalizacaoDoBuffer(Api &api, UiPort *ui, BufferDeQuadra &buffer);

    [[nodiscard]] int verificarBufferFinalizar() const;
    [[nodiscard]] bool bufferFinalizado() const { return m_bufferFinalizado; }
    [[nodiscard]] bool quadraNaoZero() const;
    [[nodiscard]] int botaoFinalizar() const;
    [[nodiscard]] QStringList lotesFinalizar() const { return m_lotesFinalizar; }

    // Whether the section is finalized, as the server says; not finalized when it cannot say.
    [[nodiscard]] QCoro::Task<bool> consultarFinalizada(qint64 idBloco, qint64 quadra);
    void setBufferFinalizado(bool finalizado);

    // The finalize button, as its state decides: the finalize dialog, or the reset question.
    Q_INVOKABLE void pressionarFinalizar();
    [[nodiscard]] QCoro::Task<> finalizarBuffer();
    [[nodiscard]] QCoro::Task<> resetarBuffer();
    [[nodiscard]] QCoro::Task<> resetarBufferIn();
    // A long press on a cell: the question to clear the chosen side, unless the buffer is finalized.
    Q_INVOKABLE void pedirLimpeza();
    [[nodiscard]] QCoro::Task<> dropdownLimparBuffer();
    [[nodiscard]] QCoro::Task<> limparBuffer();

Q_SIGNALS:
    void changed();

private:
    Api &m_api;
    UiPort *m_ui;
    BufferDeQuadra &m_buffer;
    bool m_bufferFinalizado = false;
    QStringList m_lotesFinalizar;
};

} // namespace dromik
