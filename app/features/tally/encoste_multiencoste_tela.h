#pragma once

#include "Interfaces/encoste_multiencoste.h"
#include "Interfaces/record/json_fwd.h"
#include "components/controles/lista_multipla.h"
#include "escolha_tally.h"
#include "utils/acao_ocupada.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// One berthing of the list, as its card shows it.
struct CartaoEncoste {
    Q_GADGET
    Q_PROPERTY(int seqencoste MEMBER seqencoste CONSTANT)
    Q_PROPERTY(int quantidadeVagoes MEMBER quantidadeVagoes CONSTANT)
    Q_PROPERTY(QString dataEncoste MEMBER dataEncoste CONSTANT)
    QML_VALUE_TYPE(cartaoEncoste)

public:
    int seqencoste = 0;
    int quantidadeVagoes = 0;
    QString dataEncoste; // "dd/MM/yyyy HH:mm"

    friend bool operator==(const CartaoEncoste &, const CartaoEncoste &) = default;
};

// A wagon the form offers: its plate (none when the service gave none) and the id of its invoice.
struct OpcaoVagao {
    std::optional<QString> placa;
    qint64 idnota = 0;

    friend bool operator==(const OpcaoVagao &, const OpcaoVagao &) = default;
};

// The berthings of one multi-berth train trip: listed as cards, and a form that creates one or changes the
// one opened (its wagons and whether it is the trip's last). Every load and every send runs under one busy
// flag, so that one request sequence runs at a time.
class EncosteMultiencosteTela : public dromik::EscolhaTally
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<dromik::CartaoEncoste> cartoes READ cartoes NOTIFY changed)
    // The form is shown instead of the list.
    Q_PROPERTY(bool modoFormulario READ modoFormulario NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // While the berthings load or a berthing is sent, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)
    // The number the form's title shows: the opened berthing's, or the next one's.
    Q_PROPERTY(int seqFormulario READ seqFormulario NOTIFY changed)
    // A berthing already on the server is being changed.
    Q_PROPERTY(bool atualizacao READ atualizacao NOTIFY changed)
    Q_PROPERTY(dromik::ListaMultipla *vagoes READ vagoes CONSTANT)
    Q_PROPERTY(bool temVagoes READ temVagoes NOTIFY changed)
    Q_PROPERTY(bool ultimoEncoste READ ultimoEncoste WRITE setUltimoEncoste NOTIFY changed)

public:
    using Relogio = std::function<IsoDateTime()>;

    explicit EncosteMultiencosteTela(QObject *parent = nullptr);
    EncosteMultiencosteTela(const Servicos &servicos, QObject *parent = nullptr);

    void setRelogio(Relogio relogio) { m_relogio = std::move(relogio); }

    [[nodiscard]] QList<CartaoEncoste> cartoes() const;
    [[nodiscard]] bool modoFormulario() const { return m_modoFormulario; }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }
    [[nodiscard]] int seqFormulario() const;
    [[nodiscard]] bool atualizacao() const { return m_editado && m_editado->id != 0; }
    [[nodiscard]] ListaMultipla *vagoes() const { return m_vagoes; }
    [[nodiscard]] bool temVagoes() const { return !m_opcoes.isEmpty(); }
    [[nodiscard]] bool ultimoEncoste() const { return m_ultimoEncoste; }
    void setUltimoEncoste(bool ultimo);

    [[nodiscard]] const QList<EncosteMultiencosteModel> &encostes() const { return m_encostes; }
    [[nodiscard]] const std::optional<EncosteMultiencosteModel> &encosteEditado() const { return m_editado; }
    [[nodiscard]] const QList<OpcaoVagao> &opcoesVagoes() const { return m_opcoes; }
    void escolherVagoes(const QList<int> &posicoes) { m_vagoes->definir(posicoes); }

    // The trip's berthings.
    Q_INVOKABLE void abrir();
    // A card: the form over that berthing.
    Q_INVOKABLE void abrirEncoste(int posicao);
    // "Inserir Encoste": the form over a new berthing.
    Q_INVOKABLE void novoEncoste();
    // "Voltar" in the form: the list again, the form's values kept.
    Q_INVOKABLE void voltarParaLista();
    // The form's button: the checks, then the creation or the change.
    Q_INVOKABLE void verifyAllCampos();

Q_SIGNALS:
    void changed();

private:
    // The trip's berthings, the screen's load (its failure told, a new berthing held until they load).
    void carregarEncostes();
    [[nodiscard]] QCoro::Task<> getEncostes();
    [[nodiscard]] QCoro::Task<> abrirFormulario(std::optional<EncosteMultiencosteModel> encoste);
    [[nodiscard]] QCoro::Task<> getVagoes(QList<VagaoEncosteMultiencoste> extras);
    [[nodiscard]] QCoro::Task<> enviar();
    [[nodiscard]] Json corpo() const;
    void clearForm();

    AcaoOcupada *m_acao;
    ListaMultipla *m_vagoes;
    Relogio m_relogio;

    QList<EncosteMultiencosteModel> m_encostes;
    std::optional<EncosteMultiencosteModel> m_editado; // none while a new berthing is entered
    QList<OpcaoVagao> m_opcoes;
    bool m_ultimoEncoste = false;
    bool m_modoFormulario = false;
};

} // namespace dromik
