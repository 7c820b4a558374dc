; The Windows installer: a per-user install (no administrator) of the program folder into the
; user's programs folder, with a Start-menu shortcut, an entry in the user's installed apps and
; the chosen language recorded where the program looks for it at its first start.
;
; Made by scripts/package-windows.sh, which defines VERSION, OUTFILE, ICON and the two generated
; lists INSTALL_FILES and UNINSTALL_FILES (one line per file and folder of the program).
;
; Command line: /S installs silently; /LANG=code (one of the program's language codes, e.g.
; /LANG=de) picks the language without asking, and an unknown code ends the installer with exit
; code 2 before anything is installed.

; A 64-bit installer for the 64-bit program; it also runs where no 32-bit Windows layer is.
Target amd64-unicode
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Tulvio"
!define PUBLISHER "Olvane"
; The program reads its installer language from here (per user first, then per machine).
!define SETTINGS_KEY "Software\Olvane\tulvio"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tulvio"
!define SHORTCUT "$SMPROGRAMS\Tulvio.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tulvio"
RequestExecutionLevel user
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; Every language on the language page, whatever the system's code page.
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tulvio.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The program's 16 languages in its own order, each with the code the program reads back.
!macro FOR_EACH_LANGUAGE MACRO
  !insertmacro ${MACRO} en ${LANG_ENGLISH}
  !insertmacro ${MACRO} ru ${LANG_RUSSIAN}
  !insertmacro ${MACRO} id ${LANG_INDONESIAN}
  !insertmacro ${MACRO} cs ${LANG_CZECH}
  !insertmacro ${MACRO} de ${LANG_GERMAN}
  !insertmacro ${MACRO} es ${LANG_SPANISH}
  !insertmacro ${MACRO} fr ${LANG_FRENCH}
  !insertmacro ${MACRO} it ${LANG_ITALIAN}
  !insertmacro ${MACRO} nl ${LANG_DUTCH}
  !insertmacro ${MACRO} pl ${LANG_POLISH}
  !insertmacro ${MACRO} pt ${LANG_PORTUGUESE}
  !insertmacro ${MACRO} sv ${LANG_SWEDISH}
  !insertmacro ${MACRO} tr ${LANG_TURKISH}
  !insertmacro ${MACRO} zh ${LANG_SIMPCHINESE}
  !insertmacro ${MACRO} ja ${LANG_JAPANESE}
  !insertmacro ${MACRO} ko ${LANG_KOREAN}
!macroend

; The first language is the one used when the user's own is none of these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Indonesian"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Portuguese"
!insertmacro MUI_LANGUAGE "Swedish"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_RESERVEFILE_LANGDLL

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright Olvane"

; $0 code in, $LANGUAGE set and $1 "found" when the code is one of the program's languages.
!macro _LANGUAGE_OF_CODE CODE ID
  ${If} $0 == "${CODE}"
    StrCpy $LANGUAGE ${ID}
    StrCpy $1 "found"
  ${EndIf}
!macroend

; $0 code out for the current $LANGUAGE.
!macro _CODE_OF_LANGUAGE CODE ID
  ${If} $LANGUAGE == ${ID}
    StrCpy $0 "${CODE}"
  ${EndIf}
!macroend

Function .onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/LANG=" $0
  ${If} ${Errors}
    !insertmacro MUI_LANGDLL_DISPLAY
    Return
  ${EndIf}
  StrCpy $1 ""
  !insertmacro FOR_EACH_LANGUAGE _LANGUAGE_OF_CODE
  ${If} $1 != "found"
    MessageBox MB_ICONSTOP "Unknown language code '$0' after /LANG=. Use one of: en ru id cs de es fr it nl pl pt sv tr zh ja ko." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Section
  SetShellVarContext current
  !include "${INSTALL_FILES}"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\tulvio.exe" "" "$INSTDIR\tulvio.exe" 0

  ; The code of the chosen language, which the program takes as its language at the first start
  ; unless the user has already picked one.
  StrCpy $0 "en"
  !insertmacro FOR_EACH_LANGUAGE _CODE_OF_LANGUAGE
  WriteRegStr HKCU "${SETTINGS_KEY}" "InstallerLanguage" $0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tulvio.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  ; The uninstaller speaks the language the program was installed in.
  ReadRegStr $0 HKCU "${SETTINGS_KEY}" "InstallerLanguage"
  !insertmacro FOR_EACH_LANGUAGE _LANGUAGE_OF_CODE
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  ; Only what the installer put there: whatever else the user keeps in the folder stays, and so
  ; does the folder then. The settings file lives elsewhere (the user's application data) and is
  ; kept for a later install.
  !include "${UNINSTALL_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegValue HKCU "${SETTINGS_KEY}" "InstallerLanguage"
  DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Olvane"
SectionEnd
