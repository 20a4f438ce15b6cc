// What a dashboard shows instead of its data: six pulsing rows while loading, a message when there is
// nothing, and a failure message with the usual cause.
import { useTranslator } from "../../i18n";
import { Placeholder } from "../shared";

export function LoadingRows() {
  return (
    <div className="flex flex-col gap-2" data-testid="admin-loading">
      {Array.from({ length: 6 }, (_, index) => (
        <Placeholder key={index} className="h-10" />
      ))}
    </div>
  );
}

export function EmptyPanel({ message, hint }: { message: string; hint?: string }) {
  return (
    <div className="rounded-xl border border-white/10 p-8 text-center text-sm text-zinc-400">
      <p>{message}</p>
      {hint ? <p className="mt-1 text-xs text-zinc-500">{hint}</p> : null}
    </div>
  );
}

export function ErrorPanel({ message }: { message: string }) {
  const t = useTranslator("adminShared");
  return (
    <div role="alert" className="rounded-xl border border-rose-500/30 bg-rose-500/5 p-6 text-sm">
      <p className="text-rose-300">{message}</p>
      <p className="mt-1 text-xs text-zinc-500">{t("errorHint")}</p>
    </div>
  );
}
