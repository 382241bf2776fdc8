#pragma once

// The periodic timer of the models' tests: each tick is fired by the test and runs at once.

#include "utils/temporizador.h"

#include <chrono>

namespace dromik::testing {

class TemporizadorManual : public Temporizador
{
public:
    void iniciar(std::chrono::milliseconds periodo, Tique tique) override
    {
        this->periodo = periodo;
        m_tique = std::move(tique);
    }
    void parar() override { m_tique = nullptr; }
    [[nodiscard]] bool ativo() const override { return bool(m_tique); }
    // The handler may stop the timer while it runs.
    void disparar()
    {
        if (Tique tique = m_tique)
            tique();
    }

    std::chrono::milliseconds periodo{0};

private:
    Tique m_tique;
};

} // namespace dromik::testing
