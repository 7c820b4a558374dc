#include "logic/converter/conversion_script.h"

namespace tulvio {

// Three choices guard the user's files:
// - The source is opened as a file stream, not as a URI made from its path: a URI would read
//   "#" and "%" in a file name as a fragment or an escape and decode some other file. With the
//   cache option OnLoad the decoder has read everything before the stream is closed.
// - The output is created with CreateNew, so a file that appeared after the name was chosen is
//   never replaced; that file then gets an ERR line.
// - An output whose saving failed is deleted, so no half-written JPEG is left behind. Deleting
//   is safe because CreateNew guarantees the script made that file itself.
QByteArray conversionScript() {
    return QByteArrayLiteral(
        "param([string]$listPath, [int]$quality)\n"
        "[Console]::OutputEncoding = [System.Text.Encoding]::UTF8\n"
        "Add-Type -AssemblyName PresentationCore\n"
        "$lines = Get-Content -LiteralPath $listPath -Encoding UTF8\n"
        "foreach ($line in $lines) {\n"
        "    if ([string]::IsNullOrWhiteSpace($line)) { continue }\n"
        "    $parts = $line.Split(\"`t\")\n"
        "    $src = $parts[0]\n"
        "    $dst = $parts[1]\n"
        "    try {\n"
        "        $in = [System.IO.File]::OpenRead($src); try { $decoder = "
        "[System.Windows.Media.Imaging.BitmapDecoder]::Create($in, "
        "[System.Windows.Media.Imaging.BitmapCreateOptions]::None, "
        "[System.Windows.Media.Imaging.BitmapCacheOption]::OnLoad) } finally { $in.Close() }\n"
        "        $frame = $decoder.Frames[0]\n"
        "        $encoder = New-Object System.Windows.Media.Imaging.JpegBitmapEncoder\n"
        "        $encoder.QualityLevel = $quality\n"
        "        $encoder.Frames.Add([System.Windows.Media.Imaging.BitmapFrame]::Create($frame))\n"
        "        $stream = [System.IO.File]::Open($dst, [System.IO.FileMode]::CreateNew)\n"
        "        $saved = $false; try { $encoder.Save($stream); $saved = $true } finally { "
        "$stream.Close(); if (-not $saved) { [System.IO.File]::Delete($dst) } }\n"
        "        Write-Output (\"OK|\" + $src)\n"
        "    } catch {\n"
        "        $message = $_.Exception.Message -replace \"[`r`n|]\", \" \"\n"
        "        Write-Output (\"ERR|\" + $src + \"|\" + $message)\n"
        "    }\n"
        "}\n");
}

}  // namespace tulvio
