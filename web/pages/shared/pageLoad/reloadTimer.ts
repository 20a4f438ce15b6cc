// A periodic whole-page reload that waits while the page is hidden. Reloading a hidden page would
// only fetch data nobody sees (and in the desktop window, reload behind the user's back); a reload
// that fell due meanwhile happens as soon as the page is visible again.

export function startReloadTimer(ms: number, reload: () => void): () => void {
  let isDue = false;
  const timer = setInterval(() => {
    if (document.visibilityState === "hidden") isDue = true;
    else reload();
  }, ms);
  const onVisibilityChange = () => {
    if (!isDue || document.visibilityState === "hidden") return;
    isDue = false;
    reload();
  };
  document.addEventListener("visibilitychange", onVisibilityChange);
  return () => {
    clearInterval(timer);
    document.removeEventListener("visibilitychange", onVisibilityChange);
  };
}
