#pragma once

#include "Interfaces/avaria.h"
#include "components/controles/dropdown_de.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QDateTime>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>
#include <type_traits>

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcAvaria)

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// What both damage report screens share: the non-conformity, responsible-party and level pickers, the busy
// flag of a confirmation, and one report sent with its outcome told to the clerk (a green toast for "OK",
// else the alert and a dialog not waited for).
class AvariaBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the damage report models")
    Q_PROPERTY(dromik::DropdownBusca *conformidadeDropdown READ conformidadeDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *responsavelDropdown READ responsavelDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *nivelDropdown READ nivelDropdown CONSTANT)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // While a report is out, the screen's fields are held (not the unit damage run's, which stays open).
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    using Relogio = std::function<QDateTime()>;

    [[nodiscard]] DropdownBusca *conformidadeDropdown() const { return m_conformidades.controlador(); }
    [[nodiscard]] DropdownBusca *responsavelDropdown() const { return m_responsaveis.controlador(); }
    [[nodiscard]] DropdownBusca *nivelDropdown() const { return m_niveis.controlador(); }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_processando; }

    [[nodiscard]] const TipoNaoConformidade &selectedConformidade() const { return m_conformidade; }
    [[nodiscard]] const ResponsavelAvaria &selectedResponsavelAvaria() const { return m_responsavel; }
    [[nodiscard]] const TipoNivelAvaria &selectedTipoNivelAvaria() const { return m_nivel; }
    void setSelectedConformidade(const TipoNaoConformidade &conformidade);
    void setSelectedResponsavelAvaria(const ResponsavelAvaria &responsavel);
    void setSelectedTipoNivelAvaria(const TipoNivelAvaria &nivel);

    // The moment a report is built; the wall clock unless a test sets another.
    void setAgora(Relogio agora) { m_agora = std::move(agora); }

    // The confirm button.
    Q_INVOKABLE virtual void confirmar() = 0;
    // The same, for a caller that waits: completes once the reports were handled.
    [[nodiscard]] virtual QCoro::Task<> registrar() = 0;

    // A catalogue record as its picker lists it: its description.
    template<class R> [[nodiscard]] static EntradaDropdown entradaDescricao(const R &registro);

    [[nodiscard]] static QString tituloFalha();
    [[nodiscard]] static QString textoFormIncompleto();

protected:
    // A catalogue picker: its records by description, the whole list at each opening filtered here, and each
    // choice handed on (there is no clearing a catalogue choice).
    template<class R>
    static void montarCatalogo(DropdownDe<R> &dropdown, typename DropdownDe<R>::CarregadorDe carregador,
                               std::type_identity_t<std::function<void(const R &)>> aoEscolher)
    {
        dropdown.setDescricao(&entradaDescricao<R>);
        dropdown.setCarregador(std::move(carregador));
        dropdown.controlador()->setFiltroLocal(true);
        dropdown.setAoEscolher([aoEscolher = std::move(aoEscolher)](const std::optional<R> &registro) {
            if (registro)
                aoEscolher(*registro);
        });
    }

Q_SIGNALS:
    void changed();

protected:
    AvariaBase(const Servicos &servicos, QObject *parent);

    // A report with the choices of this base, the code trimmed, the user and the moment filled in.
    [[nodiscard]] AvariaUnit novaAvaria(const QString &codigo) const;
    // Sends it and tells the clerk the outcome; gives whether the server answered "OK".
    [[nodiscard]] QCoro::Task<bool> enviar(AvariaUnit avaria);
    // The same for any report's write: a refusal (or a write that throws) in a dialog titled `titulo`.
    using Envio = std::function<QCoro::Task<QString>(Api &api)>;
    [[nodiscard]] QCoro::Task<bool> enviarPor(Envio envio, QString titulo);
    // One report of a run that goes on without the screen: sent, and its outcome told through `ui`, the
    // process's port, while `tela` is still there when it comes; gives the server's answer.
    [[nodiscard]] static QCoro::Task<QString> enviarSemTela(Api *api, UiPort *ui, QPointer<QObject> tela,
                                                            AvariaUnit avaria);

    // The display name of the user and the moment of a report, as every report sends them.
    [[nodiscard]] QString nomeUsuario() const;
    [[nodiscard]] QString momentoAvaria() const;
    [[nodiscard]] static QString momentoAvaria(const Relogio &agora);
    [[nodiscard]] const Relogio &relogio() const { return m_agora; }
    // The non-conformity, party and level back to their empty records, their fields too.
    void limparCatalogos();

    Api &m_api;
    UiPort *m_ui;
    AcaoOcupada *m_processando;

private:
    // The write's answer; one that fails without an answer text reads as a refusal.
    [[nodiscard]] static QCoro::Task<QString> respostaDe(Api *api, Envio envio);
    // Tells the clerk the outcome; whether the server answered "OK".
    static bool contar(UiPort *ui, const QString &resposta, const QString &titulo);

    QPointer<SessaoUsuario> m_sessao;
    Relogio m_agora;
    DropdownDe<TipoNaoConformidade> m_conformidades;
    DropdownDe<ResponsavelAvaria> m_responsaveis;
    DropdownDe<TipoNivelAvaria> m_niveis;

    TipoNaoConformidade m_conformidade;
    ResponsavelAvaria m_responsavel;
    TipoNivelAvaria m_nivel;
};

namespace detalhe {
inline qint64 idDe(qint64 id)
{
    return id;
}
inline qint64 idDe(const std::optional<qint64> &id)
{
    return id.value_or(0);
}
inline QString textoDe(const QString &texto)
{
    return texto;
}
inline QString textoDe(const std::optional<QString> &texto)
{
    return texto.value_or(QString());
}
} // namespace detalhe

template<class R> EntradaDropdown AvariaBase::entradaDescricao(const R &registro)
{
    EntradaDropdown entrada;
    entrada.chave = registro.toJson(); // the same record field by field
    entrada.titulo = detalhe::textoDe(registro.descricao);
    entrada.vazia = detalhe::idDe(registro.id) == 0;
    if constexpr (requires { registro.toString(); })
        entrada.textoFiltro = registro.toString(); // the whole record searched
    else
        entrada.textoFiltro = entrada.titulo;
    return entrada;
}

} // namespace dromik
