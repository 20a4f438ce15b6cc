// Leaves the sign-in page by a full page load, so the new session starts from a fresh start-up.

export function loadPage(path: string): void {
  window.location.assign(path);
}
