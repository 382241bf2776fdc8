#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace dromik {

// A periodic timer a model is handed, so that its refreshes are tested by firing ticks by hand.
class Temporizador
{
public:
    using Tique = std::function<void()>;

    virtual ~Temporizador() = default;

    // Stops any running period, then calls `tique` every `periodo` until stopped.
    virtual void iniciar(std::chrono::milliseconds periodo, Tique tique) = 0;
    virtual void parar() = 0;
    [[nodiscard]] virtual bool ativo() const = 0;
};

// The program's: a QTimer.
class TemporizadorQt final : public Temporizador
{
public:
    void iniciar(std::chrono::milliseconds periodo, Tique tique) override
    {
        parar();
        m_tique = std::move(tique);
        m_ligacao = QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { m_tique(); });
        m_timer.start(periodo);
    }
    void parar() override
    {
        m_timer.stop();
        QObject::disconnect(m_ligacao);
    }
    [[nodiscard]] bool ativo() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    QMetaObject::Connection m_ligacao;
    Tique m_tique;
};

} // namespace dromik
