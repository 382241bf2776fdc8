#include "saldo_da_remessa.h"

#include "api/api.h"
#include "api/api_recebimento.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/carga_e_envio/operacoes_em_curso.h"
#include "components/porta/ui_port.h"
#include "localization/app_localizations.h"
#include "utils/carregado.h"

#include <QLoggingCategory>

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcSaldoDaRemessa, "dromik.desembarque.cargasolta")

} // namespace

SaldoDaRemessa::SaldoDaRemessa(Api &api, UiPort *ui, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_ui(ui)
    // A failure in the alert and the failure line; the confirmation tells it again when it still fails.
    , m_carga(new EstadoCarga(u"invoice of the consignment"_s, {}, ui, this,
                              Desfecho{.falha = Desfecho::Falha::alerta, .tituloFalha = textosDoDromik().errorLabel()}))
{ }

QCoro::Task<> SaldoDaRemessa::carregar(RemessaImportacao remessa, GuardaResposta guarda,
                                       std::function<void(const Saldo &)> aplicar)
{
    EstadoCarga::Carga carga = [this, remessa, guarda, aplicar] { return ler(remessa, guarda, aplicar); };
    QCoro::Task<ResultadoAcao> recarga = m_carga->recarregarEAguardar(std::move(carga));
    co_await std::move(recarga);
}

QCoro::Task<bool> SaldoDaRemessa::garantir()
{
    const GuardaResposta guarda(this);
    UiPort *ui = m_ui;
    const bool carregado = co_await m_carga->garantir();
    if (!carregado && guarda && ui)
        ui->alertar(textosDoDromik().errorLabel(), textoFalhaAoCarregar());
    co_return carregado;
}

QCoro::Task<ResultadoAcao> SaldoDaRemessa::ler(RemessaImportacao remessa, GuardaResposta guarda,
                                               std::function<void(const Saldo &)> aplicar)
{
    // A discharge of this consignment still out (its post or its registration, from a screen gone since) changes
    // the balance: it is read once that has ended, or the whole quantity would be offered again.
    co_await OperacoesEmCurso::doCliente(m_api).aguardar(OperacoesEmCurso::remessa(remessa.id));
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    Carregado<std::optional<NfxmlComUnits>> nf;
    try {
        nf = co_await m_api.recebimento().GetNfxmlByDANFEComUnits(QString::number(remessa.id));
    } catch (const std::exception &e) {
        // Never "no invoice yet": the whole consignment would count as still to discharge.
        qCWarning(lcSaldoDaRemessa).noquote() << u"Erro ao buscar NF: "_s + QString::fromUtf8(e.what());
        nf = Carregado<std::optional<NfxmlComUnits>>::falha();
    }
    // The clerk has left this consignment: its balance must not land on another.
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    if (nf.falhou())
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    Saldo saldo{.nf = std::nullopt, .saldo = remessa.quantidade};
    if (nf) {
        saldo.nf = nf;
        saldo.saldo = remessa.quantidade - nf->quantidadeUnitsAssociadas;
    }
    aplicar(saldo);
    co_return ResultadoAcao::feita();
}

} // namespace dromik

#include "moc_saldo_da_remessa.cpp"
