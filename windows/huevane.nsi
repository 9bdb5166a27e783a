; SPDX-FileCopyrightText: 2026 The Huevane developers
; SPDX-License-Identifier: MIT
; The Windows installer: per machine, into Program Files, with a Start menu
; entry and an uninstaller; /S runs either silently. Built by
; windows/package.sh, which defines VERSION, STAGE (the program folder), ICON,
; OUTFILE, FILELIST (the uninstaller's Delete lines) and SIZE_KB.
Unicode true
; The 64-bit stub: the 32-bit one does nothing under a 64-bit-only Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Huevane"

Name "Huevane"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Huevane"
BrandingText "Huevane ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Huevane"
VIAddVersionKey /LANG=0 "FileDescription" "Huevane installer"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "The Huevane developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\huevane.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The system's language picks one of these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Huevane.lnk" "$INSTDIR\huevane.exe"
  WriteRegStr HKLM "${KEY}" "DisplayName" "Huevane"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "The Huevane developers"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\huevane.exe"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
!include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: files the user put there stay.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Huevane.lnk"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
