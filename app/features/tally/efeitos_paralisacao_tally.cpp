#include "efeitos_paralisacao_tally.h"

#include "api/api.h"
#include "api/api_tally.h"
#include "components/ui_port.h"
#include "data_tally.h"
#include "paralisacao_tally.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcParalisacaoTally)

EfeitosParalisacaoTally::EfeitosParalisacaoTally(ParalisacaoTally *tally)
    : QObject(tally)
    , m_tally(tally)
{ }

EfeitosParalisacaoTally::Efeito EfeitosParalisacaoTally::efeitoDe(const MotivoParalisacaoModel &motivo)
{
    if (motivo.descricao == u"MANOBRA ENTRE ENCOSTES"_s)
        return Efeito::manobraEntreEncostes;
    if (motivo.descricao == u"ABERTURA DE VAGAO"_s)
        return Efeito::aberturaVagao;
    if (motivo.descricao == u"FECHAMENTO DE VAGAO"_s)
        return Efeito::fechamentoVagao;
    return Efeito::nenhum;
}

void EfeitosParalisacaoTally::doInicio(Efeito efeito, const QString &inicio)
{
    if (efeito == Efeito::manobraEntreEncostes)
        lancarEmSegundoPlano(this, u"fim do encoste"_s, [this, inicio] { return finalizaEncosteAnterior(inicio); });
    else if (efeito == Efeito::fechamentoVagao)
        lancarEmSegundoPlano(this, u"fim da descarga"_s, [this, inicio] { return registraFimDescarga(inicio); });
}

void EfeitosParalisacaoTally::doFim(Efeito efeito, const ParalisacaoGetModel &fim)
{
    if (efeito == Efeito::fechamentoVagao)
        lancarEmSegundoPlano(this, u"fim da operação"_s, [this, fim] { return registraFimOperacao(fim); });
    else if (efeito == Efeito::aberturaVagao)
        lancarEmSegundoPlano(this, u"início da descarga"_s, [this, momento = fim.dtfim.value_or(QString())] {
            return registraInicioDescarga(momento);
        });
    else if (efeito == Efeito::manobraEntreEncostes)
        lancarEmSegundoPlano(this, u"próximo encoste"_s,
                             [this, momento = fim.dtfim.value_or(QString())] { return criarProximoEncoste(momento); });
}

QCoro::Task<> EfeitosParalisacaoTally::finalizaEncosteAnterior(QString momento)
{
    Api &api = m_tally->m_api;
    // A lookup that failed gives none: nothing to close, nothing written.
    const QList<EncosteModel> lidos = co_await api.tally().getEncostes(m_tally->m_viagem.id.value_or(0));
    if (lidos.isEmpty())
        co_return;
    EncosteModel encoste = lidos.constLast();
    encoste.dtfim = momento;
    encoste.usuario = m_tally->nomeUsuario();
    encoste.idnotaplacavagao.clear();
    for (const NfxmlTallyViagemModel &nota : encoste.notasvagoes.value_or(QList<NfxmlTallyViagemModel>()))
        encoste.idnotaplacavagao << nota.id;
    encoste.notasvagoes = QList<NfxmlTallyViagemModel>();
    const RespostaHttp resposta = co_await api.tally().putUpdateEncoste(encoste);
    qCInfo(lcParalisacaoTally) << "berthing closed:" << Api::textoDaResposta(resposta).value_or(QString());
}

QCoro::Task<> EfeitosParalisacaoTally::registraFimDescarga(QString momento)
{
    Api &api = m_tally->m_api;
    const qint64 idViagem = m_tally->m_viagem.id.value_or(0);
    const QList<EncosteModel> lidos = co_await api.tally().getEncostes(idViagem);
    if (lidos.isEmpty() || lidos.constLast().ultimoencoste != 1)
        co_return;
    std::optional<DescargaModel> descarga = co_await api.tally().getRecentDescarga(idViagem);
    if (!descarga)
        co_return;
    descarga->dtfim = momento;
    descarga->usuario = m_tally->nomeUsuario();
    const RespostaHttp resposta = co_await api.tally().updDescarga(*descarga);
    qCInfo(lcParalisacaoTally) << "discharge ended:" << Api::textoDaResposta(resposta).value_or(QString());
}

QCoro::Task<> EfeitosParalisacaoTally::registraFimOperacao(ParalisacaoGetModel fim)
{
    // A guard, not an entrega: the operation's end is logged whatever became of the screen.
    const GuardaResposta guarda(this);
    Api &api = m_tally->m_api;
    const QList<EncosteModel> lidos = co_await api.tally().getEncostes(m_tally->m_viagem.id.value_or(0));
    if (!guarda || lidos.isEmpty() || lidos.constLast().ultimoencoste != 1 || m_tally->m_encostes.isEmpty())
        co_return;
    if (m_tally->m_encostes.constLast().ultimoencoste == 1) {
        co_await finalizaEncosteAnterior(fim.dtinicio.value_or(QString()));
        if (!guarda)
            co_return;
    }
    const QList<ViagemTallyModel> viagens = co_await api.tally().getViagembyID(m_tally->m_viagem.id.value_or(0));
    const std::optional<IsoDateTime> termino = IsoDateTime::parse(fim.dtfim.value_or(QString()));
    if (!guarda || viagens.isEmpty() || !termino)
        co_return;
    ViagemTallyModel operacao;
    operacao.id = m_tally->m_viagem.id;
    operacao.dtprevchegada = viagens.constLast().dtprevchegada;
    operacao.dtiniciooperacao = viagens.constLast().dtiniciooperacao;
    operacao.dtfinaloperacao = termino->toQDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s);
    operacao.numviagem = m_tally->m_viagem.numviagem;
    const QString resposta = co_await api.tally().setDataOperacao(operacao);
    qCInfo(lcParalisacaoTally) << "operation ended:" << resposta;
    if (guarda)
        co_await registraInicioParalisacaoAguardandoSaida(lidos);
}

QCoro::Task<> EfeitosParalisacaoTally::registraInicioDescarga(QString momento)
{
    Api &api = m_tally->m_api;
    if (m_tally->m_encostes.size() != 1)
        co_return;
    DescargaModelPost descarga;
    descarga.idviagem = m_tally->m_viagem.id.value_or(0);
    descarga.dtinicio = momento;
    descarga.usuario = m_tally->nomeUsuario();
    [[maybe_unused]] const QList<DescargaModelPost> respostas = co_await api.tally().addDescarga(descarga);
}

QCoro::Task<> EfeitosParalisacaoTally::criarProximoEncoste(QString momento)
{
    const EntregaAoDono entrega(this, lcParalisacaoTally, u"next berthing"_s);
    Api &api = m_tally->m_api;
    if (m_tally->m_vagoes.isEmpty())
        co_return;
    const qint64 idNota = m_tally->m_vagoes.constFirst().id.value_or(0);
    const std::optional<QList<EncosteModel>> lidos
        = co_await entrega(api.tally().getEncostes(m_tally->m_viagem.id.value_or(0)));
    if (!lidos || lidos->isEmpty())
        co_return;
    const CreateEncosteModel encoste
        = tally::novoEncoste(momento, m_tally->nomeUsuario(), lidos->constLast().seqencoste + 1, idNota);
    m_tally->m_pronto = true;
    const std::optional<RespostaHttp> resposta = co_await entrega(api.tally().postAddEncoste(encoste));
    if (!resposta)
        co_return;
    qCInfo(lcParalisacaoTally) << "next berthing:" << Api::textoDaResposta(*resposta).value_or(QString());
    // The trip moved on to the next berthing: this screen is done with it.
    m_tally->m_pronto = false;
    lancarEmSegundoPlano(this, u"encostes"_s, [tally = m_tally] { return tally->carregarEncostes(); });
    const bool querida = co_await entrega(m_tally->m_pausa(ParalisacaoTally::esperaFechar));
    if (querida && m_tally->m_noTopo)
        m_tally->m_ui->voltar();
}

QCoro::Task<> EfeitosParalisacaoTally::registraInicioParalisacaoAguardandoSaida(QList<EncosteModel> encostes)
{
    const EntregaAoDono entrega(this, lcParalisacaoTally, u"stoppage while waiting to leave"_s);
    Api &api = m_tally->m_api;
    const std::optional<MotivoParalisacaoModel> aguardaSaida
        = m_tally->m_motivos->comDescricao(u"MANOBRA AGUARD SAIDA"_s);
    if (!aguardaSaida || encostes.isEmpty())
        co_return;
    ParalisacaoPostModel registro;
    registro.idviagem = m_tally->m_viagem.id.value_or(0);
    registro.idmotivoparalisacao = aguardaSaida->id.value_or(0);
    registro.dtinicio = m_tally->m_relogio().toIsoString();
    registro.usuario = m_tally->nomeUsuario();
    registro.observacao = m_tally->m_observacao;
    registro.idencoste = encostes.constLast().id;
    registro.seqencoste = m_tally->m_encostes.size();
    const std::optional<RespostaHttp> resposta = co_await entrega(api.tally().postParalisacaoModel(registro));
    if (!resposta)
        co_return;
    if (!co_await entrega(m_tally->adotarIniciada(registro.dtinicio.value_or(QString()))))
        co_return;
    if (!co_await entrega(m_tally->carregarParalisacaoRecente()))
        co_return;
    UiPort *ui = m_tally->m_ui;
    [[maybe_unused]] auto dialogo = ui->resultado(ApiTally::textoDaRespostaCompleta(*resposta).value_or(QString()),
                                                  EstiloResultado::BotaoElevado);
    m_tally->m_pronto = true;
}

} // namespace dromik
