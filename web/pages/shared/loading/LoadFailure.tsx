// Where a page's content would be when its load failed or ran out of time: what did not load, and a
// way to try again. A failed load is never shown as an empty list or a refusal.
import { useTranslator } from "../../../i18n";

export function LoadFailure({ message, onRetry }: { message: string; onRetry: () => void }) {
  const t = useTranslator("loadFailure");
  return (
    <div role="alert" className="mx-auto flex w-full max-w-md flex-col items-center gap-3 rounded-2xl border border-red-400/20 bg-black px-6 py-8 text-center">
      <p className="text-sm leading-relaxed text-zinc-200">{message}</p>
      <button type="button" onClick={onRetry} className="rounded-full bg-white px-5 py-2 text-sm font-medium text-black transition-colors hover:bg-zinc-200">
        {t("retry")}
      </button>
    </div>
  );
}
