/*
 * Supplies what storing loose cargo adds to the general invoice storage of ArmazenagemNota: which
 * plate to show, the success text and a notice on choosing an invoice already stored. The base
 * calls these through its virtual methods.
 */
#include "recebimento_carga_solta_model.h"

#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"

using namespace Qt::StringLiterals;

namespace dromik {

RecebimentoCargaSoltaModel::RecebimentoCargaSoltaModel(QObject *parent)
    : RecebimentoCargaSoltaModel(Servicos::doProcesso(), parent)
{ }

RecebimentoCargaSoltaModel::RecebimentoCargaSoltaModel(const Servicos &servicos, QObject *parent)
    : ArmazenagemNota(servicos, parent)
{ }

QString RecebimentoCargaSoltaModel::placa(const Nfxml &nf)
{
    return nf.idmodal == 2 ? nf.placacavalo : nf.placavagao;
}

QString RecebimentoCargaSoltaModel::textoSucesso() const
{
    return tr3(u"Nota armazenada com sucesso"_s, u"Guía almacenada con éxito"_s, u"Invoice stored successfully"_s);
}

// The finalized mark is compared as the text "1", so any other value gives no notice. Without a UI
// port the choice passes silently.
void RecebimentoCargaSoltaModel::aoEscolherNota(const Nfxml &nf)
{
    // Only a hint: the invoice stays chosen and may be stored again; the server decides.
    if (nf.notafinalizada == u"1" && m_ui)
        m_ui->toastSucesso(
            tr3(u"A nota já está Armazenada"_s, u"La guía ya está Almacenada"_s, u"The invoice is already Stored"_s));
}

} // namespace dromik

#include "moc_recebimento_carga_solta_model.cpp"
