#!/usr/bin/env python3
"""No loops between the program's files. A source file and its header count as one module, and
a module uses another when it includes that one's header; every strongly connected set of more
than one module is a loop, which makes neither side testable or replaceable without the other.

  module_loops.py SOURCE_FOLDER   exits 1 and names each loop found
  module_loops.py --self-test     checks that a made-up loop is found and a chain is not
"""
import os
import re
import sys
import tempfile

FOLDERS = ['app', 'model', 'platform', 'draw', 'pictures', 'web']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_modules(root):
    modules = {}
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith(('.cpp', '.h')):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                module = os.path.splitext(path)[0]
                with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                    text = f.read()
                uses = modules.setdefault(module, set())
                uses.update(os.path.splitext(target)[0] for target in INCLUDE.findall(text))
                uses.discard(module)
    for module, uses in modules.items():
        uses &= set(modules)
    return modules


def loops(modules):
    """Tarjan's strongly connected components, iteratively; those of two or more modules."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in sorted(modules):
        if start in index:
            continue
        work = [(start, iter(sorted(modules[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == node:
                            break
                    if len(component) > 1:
                        found.append(sorted(component))
            elif child not in index:
                index[child] = low[child] = len(index)
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(modules[child]))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return found


def self_test():
    with tempfile.TemporaryDirectory() as root:
        files = {
            'model/a.h': '', 'model/a.cpp': '#include "model/a.h"\n#include "model/b.h"\n',
            'model/b.h': '', 'model/b.cpp': '#include "model/b.h"\n#include "model/c.h"\n',
            'model/c.h': '#include "model/a.h"\n',  # c -> a closes a -> b -> c
            'draw/d.h': '#include "model/a.h"\n',  # a chain into the loop, not part of it
        }
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(text)
        found = loops(read_modules(root))
        if found != [['model/a', 'model/b', 'model/c']]:
            print(f'self-test: expected the loop a, b, c, found {found}')
            return 1
    print('self-test: the made-up loop is found, the chain into it is not')
    return 0


def main():
    if sys.argv[1:] == ['--self-test']:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    modules = read_modules(sys.argv[1])
    found = loops(modules)
    for loop in found:
        print('loop: ' + ' <-> '.join(loop))
    print(f'{len(modules)} modules, {len(found)} loops')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
