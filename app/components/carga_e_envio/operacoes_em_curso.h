#pragma once

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <coroutine>
#include <functional>
#include <memory>

namespace dromik {

// The operations the client has out that outlive the screen that started them (a write and the steps that
// complete it, a run over a list), each under the records it changes: a trip, a unit, a sequence, a
// consignment. A screen opened on a record waits for what is out on it before it loads or writes what that
// changes, two runs on one record go one after the other in the order they were started, and the window asks
// before closing while any is out. One per client: the runs it counts are held by the client.
class OperacoesEmCurso : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int quantidade READ quantidade NOTIFY quantidadeChanged)

public:
    // A record an operation changes: its kind and its key.
    struct Registro {
        QString tipo;
        QString chave;

        [[nodiscard]] QString texto() const { return tipo + u':' + chave; }
        friend bool operator==(const Registro &, const Registro &) = default;
    };
    [[nodiscard]] static Registro viagem(qint64 id);
    [[nodiscard]] static Registro unit(const QString &codigo);
    [[nodiscard]] static Registro sequencia(qint64 id);
    [[nodiscard]] static Registro remessa(qint64 id);

    // Held while an operation is out; the operation ends with the last copy.
    class Marca
    {
    public:
        Marca(OperacoesEmCurso *registro, QList<Registro> registros, QString nome);
        ~Marca();
        Marca(const Marca &) = delete;
        Marca &operator=(const Marca &) = delete;

    private:
        QPointer<OperacoesEmCurso> m_registro;
        QList<Registro> m_registros;
        QString m_nome;
    };

    explicit OperacoesEmCurso(QObject *parent = nullptr);
    ~OperacoesEmCurso() override;

    // The client's.
    [[nodiscard]] static OperacoesEmCurso &doCliente(QObject &cliente);

    // Out now, those waiting for their turn included.
    [[nodiscard]] int quantidade() const { return m_quantidade + m_naVez; }
    [[nodiscard]] bool emCurso(const Registro &registro) const { return m_porRegistro.value(registro.texto()) > 0; }

    // Counts an operation on `registros` from now until the mark is gone, without waiting for what is out.
    [[nodiscard]] std::shared_ptr<Marca> marcar(QList<Registro> registros, QString nome);
    // Waits until nothing is out on any of `registros`, then counts an operation on them until the mark is gone:
    // what was started before on those records ends before this one starts.
    [[nodiscard]] QCoro::Task<std::shared_ptr<Marca>> aVez(QList<Registro> registros, QString nome);
    // Completes once nothing is out on `registro`: true when something was, so that what was loaded before may
    // be out of date.
    [[nodiscard]] QCoro::Task<bool> aguardar(Registro registro);

Q_SIGNALS:
    void quantidadeChanged();

private:
    struct Espera;
    void terminar(const QList<Registro> &registros, const QString &nome);
    [[nodiscard]] bool algumEmCurso(const QList<Registro> &registros) const;

    QHash<QString, int> m_porRegistro;
    int m_quantidade = 0;
    int m_naVez = 0; // waiting in aVez for their records
    // Who waits for an operation to end: each looks again whenever one ends.
    QList<std::coroutine_handle<>> m_esperando;
};

} // namespace dromik
