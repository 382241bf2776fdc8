#include "escolha_tally.h"

namespace dromik {

void EscolhaTally::setModalJson(const QString &json)
{
    setEscolha(ModalModel::fromJson(json.toStdString()), m_viagem);
}

void EscolhaTally::setViagemJson(const QString &json)
{
    setEscolha(m_modal, ViagemTallyModel::fromJson(json.toStdString()));
}

void EscolhaTally::setEscolha(const ModalModel &modal, const ViagemTallyModel &viagem)
{
    m_modal = modal;
    m_viagem = viagem;
    Q_EMIT escolhaChanged();
}

} // namespace dromik
