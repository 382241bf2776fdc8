#!/usr/bin/env python3
"""No lambda inside a co_await expression, over app/.

g++ 12 may destroy twice a temporary that lives across a co_await: a lambda turned into a std::function argument
of the awaited call is one. Name it (and the task) on lines of their own before the co_await:

    std::function<QCoro::Task<QString>()> envio = [api = &api, dados] { return api->x().Enviar(dados); };
    QCoro::Task<QString> tarefa = Confirmacao::carregar(api, ui, std::move(envio));
    const QString resposta = co_await std::move(tarefa);
"""
import pathlib
import re
import sys

RAIZ = pathlib.Path(__file__).resolve().parent.parent
ABRE = {'(': ')', '[': ']', '{': '}'}
FECHA = set(ABRE.values())


def sem_comentarios_nem_textos(fonte: str) -> str:
    """The source with comments and the insides of string and character literals blanked, lines kept."""
    saida = []
    i, n = 0, len(fonte)
    while i < n:
        c = fonte[i]
        if fonte.startswith('//', i):
            fim = fonte.find('\n', i)
            fim = n if fim < 0 else fim
            saida.append(' ' * (fim - i))
            i = fim
        elif fonte.startswith('/*', i):
            fim = fonte.find('*/', i + 2)
            fim = n if fim < 0 else fim + 2
            saida.append(re.sub(r'[^\n]', ' ', fonte[i:fim]))
            i = fim
        elif c == 'R' and fonte.startswith('R"', i) and (i == 0 or not (fonte[i - 1].isalnum() or fonte[i - 1] == '_')
                                                         or fonte[i - 1] in 'uU8L'):
            abre = fonte.find('(', i + 2)
            delim = fonte[i + 2:abre]
            fim = fonte.find(')' + delim + '"', abre)
            fim = n if fim < 0 else fim + len(delim) + 2
            saida.append('""' + re.sub(r'[^\n]', ' ', fonte[i + 2:fim]))
            i = fim
        elif c in '"\'':
            j = i + 1
            while j < n and fonte[j] != c:
                j += 2 if fonte[j] == '\\' else 1
            saida.append(c + ' ' * (j - i - 1) + c)
            i = j + 1
        else:
            saida.append(c)
            i += 1
    return ''.join(saida)


def fim_da_expressao(texto: str, inicio: int) -> int:
    """Where the expression starting at `inicio` ends: a ';' or ',' outside brackets, or a bracket it did not open."""
    pilha = []
    i = inicio
    while i < len(texto):
        c = texto[i]
        if c in ABRE:
            pilha.append(ABRE[c])
        elif c in FECHA:
            if not pilha:
                return i
            pilha.pop()
        elif c in ';,' and not pilha:
            return i
        i += 1
    return i


LAMBDA = re.compile(r'\[[^\[\]]*\]\s*(\(|\{|mutable\b|->)')


def lambdas_em(expressao: str):
    for m in LAMBDA.finditer(expressao):
        antes = expressao[:m.start()].rstrip()
        # a[i](...) or f()[i]: a subscript, not a lambda.
        if antes and (antes[-1].isalnum() or antes[-1] in '_)]'):
            continue
        yield m.start()


def main() -> int:
    achados = {}
    for arquivo in sorted((RAIZ / 'app').rglob('*')):
        if arquivo.suffix not in ('.cpp', '.h') or not arquivo.is_file():
            continue
        texto = sem_comentarios_nem_textos(arquivo.read_text(encoding='utf-8'))
        for m in re.finditer(r'\bco_await\b', texto):
            fim = fim_da_expressao(texto, m.end())
            expressao = texto[m.end():fim]
            for posicao in lambdas_em(expressao):
                linha = texto.count('\n', 0, m.end() + posicao) + 1
                achados.setdefault(str(arquivo.relative_to(RAIZ)), []).append(linha)
    for arquivo, linhas in sorted(achados.items()):
        for linha in linhas:
            print(f'lambda inside a co_await expression: {arquivo}:{linha}', file=sys.stderr)
    if achados:
        print('name each lambda, and the task its call makes, before the co_await (see tools/check-co-await-lambdas.py)',
              file=sys.stderr)
        return 1
    print('no lambda inside a co_await expression')
    return 0


if __name__ == '__main__':
    sys.exit(main())
