// The entry point of a program of many test classes: picks the class named by the first argument and hands
// it the rest, so every Qt Test option (a function name, -o, -maxwarnings) works as on a program of its own.
#include "programa_de_testes.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace dromik::testing {

namespace {

std::map<std::string, ExecucaoDeTeste> &registro()
{
    static std::map<std::string, ExecucaoDeTeste> testes;
    return testes;
}

std::string nomeDoArquivo(const char *caminho)
{
    std::string nome(caminho);
    if (const auto barra = nome.find_last_of("/\\"); barra != std::string::npos)
        nome.erase(0, barra + 1);
    if (const auto ponto = nome.rfind('.'); ponto != std::string::npos)
        nome.erase(ponto);
    return nome;
}

} // namespace

RegistroDeTeste::RegistroDeTeste(const char *arquivoFonte, ExecucaoDeTeste execucao)
{
    const std::string nome = nomeDoArquivo(arquivoFonte);
    if (!registro().emplace(nome, execucao).second) {
        std::fprintf(stderr, "Two test classes are filed as %s\n", nome.c_str());
        std::abort();
    }
}

// Runs the class named by argv[1] with the other arguments; `--list` lists the classes.
int executarTesteRegistrado(int argc, char *argv[])
{
    const auto &testes = registro();
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto &[nome, execucao] : testes)
            std::printf("%s\n", nome.c_str());
        return 0;
    }
    const auto teste = argc > 1 ? testes.find(argv[1]) : testes.end();
    if (teste == testes.end()) {
        std::fprintf(stderr, "usage: %s <test> [Qt Test options] | --list\ntests:\n", argc > 0 ? argv[0] : "tests");
        for (const auto &[nome, execucao] : testes)
            std::fprintf(stderr, "  %s\n", nome.c_str());
        return 2;
    }
    // The test sees the program's name and its own options, as if it were a program of its own.
    std::vector<char *> argumentos{argv[0]};
    argumentos.insert(argumentos.end(), argv + 2, argv + argc);
    argumentos.push_back(nullptr);
    return teste->second(static_cast<int>(argumentos.size() - 1), argumentos.data());
}

} // namespace dromik::testing

int main(int argc, char *argv[])
{
    return dromik::testing::executarTesteRegistrado(argc, argv);
}
