// An opening that every caller shares while it runs and that is kept once it succeeds; a failed one
// is forgotten, so the next caller tries again.

export function sharedAttempt<T>(start: () => Promise<T>): () => Promise<T> {
  let attempt: Promise<T> | null = null;
  return () => {
    if (attempt) return attempt;
    const started = Promise.resolve().then(start);
    attempt = started;
    started.catch(() => {
      // Not a failure: the caller awaits this same promise and meets the rejection; this branch only forgets the attempt.
      if (attempt === started) attempt = null;
    });
    return started;
  };
}
