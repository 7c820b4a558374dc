#!/usr/bin/env python3
"""Lays the Windows program out as it is installed, with exactly what it needs to run.

Beside the built program (tulvio.exe, the engine and plug-in DLLs, data\\app.so) go the Windows
platform plug-in, the QML modules the app's QML imports (following their qmldir imports) and
every DLL any of these load that the Qt kit or the mingw-w64 compiler provides. DLLs of Windows
itself are left to Windows.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys

OWN_MODULES = {"Olvane", "Tulvio"}  # compiled into the app library


def qml_imports(qml_files):
    pattern = re.compile(r"^\s*import\s+([A-Za-z][\w.]*)", re.MULTILINE)
    found = set()
    for path in qml_files:
        found.update(pattern.findall(path.read_text(encoding="utf-8")))
    return sorted(found - OWN_MODULES)


def module_folder(kit, uri):
    return kit / "qml" / pathlib.Path(*uri.split("."))


def modules_with_dependencies(kit, uris):
    """The modules and the ones their qmldir files import, depend on or fall back to, and the ones
    their own QML files import (a style's controls use modules its qmldir does not name)."""
    wanted = list(uris)
    seen = set()
    while wanted:
        uri = wanted.pop()
        if uri in seen:
            continue
        qmldir = module_folder(kit, uri) / "qmldir"
        if not qmldir.is_file():
            sys.exit(f"lay_out_program: the kit has no QML module {uri} ({qmldir})")
        seen.add(uri)
        wanted.extend(qml_imports(sorted(module_folder(kit, uri).glob("*.qml"))))
        for line in qmldir.read_text(encoding="utf-8").splitlines():
            words = line.split()
            # Optional imports name other styles the app never selects.
            if words[:1] in (["import"], ["depends"]) or words[:2] == ["default", "import"]:
                wanted.append(words[-2] if words[-1] == "auto" or words[-1][0].isdigit() else words[-1])
    return sorted(seen)


def imported_dlls(objdump, binary):
    listing = subprocess.run([objdump, "-p", str(binary)], check=True, capture_output=True,
                             text=True).stdout
    return re.findall(r"DLL Name: (\S+)", listing)


def find_dll(name, folders, compiler):
    for folder in folders:
        if (folder / name).is_file():
            return folder / name
    # The mingw-w64 run time lives with the compiler.
    answer = subprocess.run([compiler, f"-print-file-name={name}"], capture_output=True,
                            text=True).stdout.strip()
    return pathlib.Path(answer) if answer and pathlib.Path(answer).is_file() else None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--built", type=pathlib.Path, required=True,
                        help="folder with tulvio.exe, the engine and plug-ins and data/app.so")
    parser.add_argument("--kit", type=pathlib.Path, required=True, help="the Qt for Windows kit")
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("qml", type=pathlib.Path, nargs="+", help="the app's QML files")
    args = parser.parse_args()

    out = args.out
    if out.exists():
        shutil.rmtree(out)
    (out / "data").mkdir(parents=True)
    (out / "platforms").mkdir()

    program = ["tulvio.exe", "olvane_engine.dll", "file_dialogs_plugin.dll",
               "screen_info_plugin.dll", "window_manager_plugin.dll"]
    loaded = []
    for name in program:
        loaded.append(pathlib.Path(shutil.copy2(args.built / name, out / name)))
    loaded.append(pathlib.Path(shutil.copy2(args.built / "data" / "app.so", out / "data")))
    loaded.append(pathlib.Path(shutil.copy2(args.kit / "plugins/platforms/qwindows.dll",
                                            out / "platforms")))

    for uri in modules_with_dependencies(args.kit, qml_imports(args.qml)):
        source = module_folder(args.kit, uri)
        target = out / "qml" / source.relative_to(args.kit / "qml")
        target.mkdir(parents=True, exist_ok=True)
        # Their QML files are compiled into the plug-in; qmldir and the plug-in are all it takes.
        for item in source.iterdir():
            if item.name == "qmldir" or item.suffix == ".dll":
                copied = pathlib.Path(shutil.copy2(item, target / item.name))
                if copied.suffix == ".dll":
                    loaded.append(copied)

    folders = [args.kit / "bin"]
    done = {path.name.lower() for path in loaded}
    while loaded:
        for name in imported_dlls(args.objdump, loaded.pop()):
            if name.lower() in done:
                continue
            done.add(name.lower())
            found = find_dll(name, folders, args.compiler)
            if found is not None:
                loaded.append(pathlib.Path(shutil.copy2(found, out / name)))


if __name__ == "__main__":
    main()
