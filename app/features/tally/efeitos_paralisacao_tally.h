#pragma once

#include "Interfaces/encoste.h"
#include "Interfaces/motivo_paralisacao.h"
#include "Interfaces/nfxml_tally_viagem.h"
#include "Interfaces/paralisacao.h"
#include "Interfaces/viagem_tally.h"
#include "api/http_client.h"
#include "components/carga_e_envio/conclusao_da_operacao.h"
#include "utils/guarda_resposta.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class ParalisacaoTally;
class UiPort;

// What the four reasons with a meaning of their own do to the single-berth tally besides the stoppage: they
// close a berthing and open the next, start and end the discharge, end the operation and start the wait for
// the train's departure. Once the server accepted the stoppage they run to their end under the client, from
// what the screen held at the press, whatever becomes of the screen; a failed write does not stop the next.
// What the screen shows of them afterwards is the screen's, and dropped once it is gone.
class EfeitosParalisacaoTally
{
public:
    // What a reason does besides the stoppage itself, decided by its description.
    enum class Efeito { nenhum, manobraEntreEncostes, aberturaVagao, fechamentoVagao };
    [[nodiscard]] static Efeito efeitoDe(const MotivoParalisacaoModel &motivo);

    // What the screen held when the start or the end was pressed, what its reason does, the client and the UI
    // port the steps go through, and the screen itself, told of what follows only while `guarda` says it lives.
    struct Retrato {
        Efeito efeito = Efeito::nenhum;
        Api *api = nullptr;
        UiPort *ui = nullptr;
        GuardaResposta guarda;
        ParalisacaoTally *tela = nullptr;
        ViagemTallyModel viagem;
        QString usuario;
        QString observacao;
        QList<EncosteModel> encostes; // the last is the current one
        QList<NfxmlTallyViagemModel> vagoes; // the invoices without berthing
        std::optional<MotivoParalisacaoModel> aguardaSaida; // the reason "MANOBRA AGUARD SAIDA", when offered
        std::function<IsoDateTime()> relogio;
    };

    // What `tela` holds now, for a stoppage of reason `motivo`.
    [[nodiscard]] static Retrato retratoDe(ParalisacaoTally &tela, const MotivoParalisacaoModel &motivo);

    // The start (the end) sent and, once the server took it, the effects of its reason: one piece under the
    // client, so the effects start whatever becomes of the screen, or of what it reads back, meanwhile. Give the
    // answer to the screen.
    [[nodiscard]] static QCoro::Task<RespostaHttp> iniciar(Retrato retrato, ParalisacaoPostModel registro);
    [[nodiscard]] static QCoro::Task<RespostaHttp> finalizar(Retrato retrato, ParalisacaoGetModel registro);

private:
    using Passo = ConclusaoDaOperacao::Passo;
    using Seguir = ConclusaoDaOperacao::Seguir;

    // What an accepted start or end leads to: the operation, by name, and its steps (none: nothing follows).
    struct Conclusao {
        ConclusaoDaOperacao::Nome nome;
        QList<Passo> passos;
    };
    [[nodiscard]] static Conclusao depoisDoInicio(const Retrato &retrato, const QString &inicio);
    [[nodiscard]] static Conclusao depoisDoFim(const Retrato &retrato, const ParalisacaoGetModel &fim);
    [[nodiscard]] static QCoro::Task<RespostaHttp> escrever(const Retrato &retrato, Conclusao conclusao,
                                                            std::function<QCoro::Task<RespostaHttp>()> escrita);

    // The steps, each sending what the screen held at the press.
    [[nodiscard]] static Passo fechamentoDoEncoste(Retrato retrato, QString momento);
    [[nodiscard]] static Passo fimDaDescarga(Retrato retrato, QString momento);
    [[nodiscard]] static Passo inicioDaDescarga(Retrato retrato, QString momento);
    [[nodiscard]] static Passo proximoEncoste(Retrato retrato, QString momento);
    [[nodiscard]] static QList<Passo> fimDaOperacao(Retrato retrato, ParalisacaoGetModel fim);

    // What the screen shows of the steps, while it lives: the next berthing open, it closes a while later; the
    // stoppage that waits for the train's departure answered, it shows started, with the answer.
    static void aposProximoEncoste(ParalisacaoTally *tela);
    [[nodiscard]] static QCoro::Task<> fecharDepois(ParalisacaoTally *tela);
    static void aposParalisacaoAutomatica(ParalisacaoTally *tela, RespostaHttp resposta);
    [[nodiscard]] static QCoro::Task<> mostrarParalisacaoAutomatica(ParalisacaoTally *tela, RespostaHttp resposta);

    // The trip's berthings; a lookup that failed fails the step.
    [[nodiscard]] static QCoro::Task<QList<EncosteModel>> encostes(Api *api, qint64 idViagem);
    // Closes the trip's current berthing at `momento`; nothing when it has none.
    [[nodiscard]] static QCoro::Task<Seguir> fecharEncoste(Retrato retrato, QString momento);
};

} // namespace dromik
