// Hands a JSON document to the host as a download; the shell saves it to the download folder.

const revokeAfterMs = 60_000;

export function saveJsonDownload(fileName: string, value: unknown): void {
  const blob = new Blob([JSON.stringify(value, null, 2)], { type: "application/json" });
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.rel = "noopener";
  document.body.append(link);
  link.click();
  link.remove();
  // The download reads the blob after the click returns; the address is freed once it surely has.
  setTimeout(() => URL.revokeObjectURL(url), revokeAfterMs);
}
