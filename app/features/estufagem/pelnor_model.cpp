/*
 * Binds the LiberacaoDeUnits flow to the DromikEmbarqueLiberarEstufagem call and supplies what
 * differs for this withdrawal: the user name and the success text.
 */
#include "pelnor_model.h"

#include "api/api_estufagem.h"
#include "class/sessao_usuario.h"
#include "localization/tr3.h"
#include "servicos.h"

using namespace Qt::StringLiterals;

namespace dromik {

PelnorModel::PelnorModel(QObject *parent)
    : PelnorModel(Servicos::doProcesso(), parent)
{ }

PelnorModel::PelnorModel(const Servicos &servicos, QObject *parent)
    : LiberacaoDeUnits(servicos, &ApiEstufagem::DromikEmbarqueLiberarEstufagem, parent)
{ }

// The login name (the transfer names the display name).
QString PelnorModel::usuario() const
{
    // A null session gives an empty name, so the model can also be built without one.
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

QString PelnorModel::textoSucesso() const
{
    return tr3(u"Retirada Pelnor feita com sucesso"_s, u"Retiro Pelnor realizado con éxito"_s,
               u"Pelnor withdrawal successfully completed"_s);
}

} // namespace dromik

#include "moc_pelnor_model.cpp"
