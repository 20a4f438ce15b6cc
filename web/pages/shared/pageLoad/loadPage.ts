// Leaves the page by a full page load, so what follows starts from a fresh start-up.

export function loadPage(path: string): void {
  window.location.assign(path);
}
