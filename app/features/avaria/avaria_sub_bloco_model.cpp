#include "avaria_sub_bloco_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"

using namespace Qt::StringLiterals;

namespace dromik {

AvariaSubBlocoModel::AvariaSubBlocoModel(QObject *parent)
    : AvariaSubBlocoModel(Servicos::doProcesso(), parent)
{ }

AvariaSubBlocoModel::AvariaSubBlocoModel(const Servicos &servicos, QObject *parent)
    : AvariaBase(servicos, parent)
    , m_cadeia(new CadeiaSubBlocos(servicos.cliente(), this))
    , m_tela(new TelaDeLeitura(servicos, false, m_codigo, this))
{
    m_cadeia->blocos().setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    connect(m_cadeia, &CadeiaSubBlocos::changed, this, &AvariaBase::changed);
}

bool AvariaSubBlocoModel::isInvalid() const
{
    return selectedConformidade().id == 0 || selectedResponsavelAvaria().id == 0
        || m_tela->unit()->text().trimmed().isEmpty();
}

bool AvariaSubBlocoModel::validar()
{
    if (!isInvalid())
        return true;
    if (m_ui)
        m_ui->alertar(tituloFalha(), textoFormIncompleto());
    return false;
}

void AvariaSubBlocoModel::confirmar()
{
    if (validar())
        m_processando->executar(u"bay damage report"_s, [this] { return registrarAvaria(); });
}

QCoro::Task<> AvariaSubBlocoModel::registrar()
{
    if (!validar())
        co_return;
    AcaoOcupada::Tarefa tarefa = [this] { return registrarAvaria(); };
    QCoro::Task<bool> acao = m_processando->aguardar(u"bay damage report"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> AvariaSubBlocoModel::registrarAvaria()
{
    const EntregaAoDono entrega(this, lcAvaria, u"bay damage report"_s);
    const QString codigo = m_tela->unit()->text();
    AvariaUnit avaria = novaAvaria(codigo);
    avaria.idblocorecebimento = m_cadeia->idBloco();
    avaria.idsubblocorecebimento = m_cadeia->idSubBloco();
    // The report took its code: the field is the next unit's while it is out, so a code scanned meanwhile
    // stands alone there instead of after this one.
    m_tela->unit()->reescrever(QString());
    const std::optional<bool> ok = co_await entrega(enviar(std::move(avaria)));
    // A refused code comes back for another try, unless the clerk read the next one meanwhile.
    if (ok && !*ok && m_tela->unit()->text().isEmpty())
        m_tela->unit()->reescrever(codigo);
}

} // namespace dromik

#include "moc_avaria_sub_bloco_model.cpp"
