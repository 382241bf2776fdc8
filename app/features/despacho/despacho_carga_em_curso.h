#pragma once

#include "despacho_model.h"
#include "utils/acao_ocupada.h"

#include <QPointer>

#include <optional>

namespace dromik {

// A load in carregamentos while it lives; the count's every change is notified.
class DespachoModel::CargaEmCurso
{
public:
    explicit CargaEmCurso(DespachoModel *model)
        : m_model(model)
        , m_passo(model->m_cargas->passo())
    {
        model->notificar();
    }
    ~CargaEmCurso()
    {
        m_passo.reset();
        if (m_model)
            m_model->notificar();
    }
    CargaEmCurso(const CargaEmCurso &) = delete;
    CargaEmCurso &operator=(const CargaEmCurso &) = delete;

private:
    QPointer<DespachoModel> m_model;
    std::optional<decltype(std::declval<AcaoOcupada &>().passo())> m_passo;
};

} // namespace dromik
