// Reloads the whole page; the one place the shared pieces leave the running page.

export function reloadPage(): void {
  window.location.reload();
}
