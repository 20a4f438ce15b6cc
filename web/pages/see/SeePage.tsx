// "/see": show the assistant a camera picture (or, in a browser, a shared screen) and ask about it.
import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { Helmet } from "react-helmet-async";
import { Link } from "react-router";
import { useHasAuthToken } from "../../api";
import { useTranslator, type Translator } from "../../i18n";
import { PageColumn, Placeholder } from "../shared";
import { availableSources, captureFacts, type SeeSource } from "./seeSources";
import { useVisionAsk } from "./useVisionAsk";
import { useVisionStream } from "./useVisionStream";

const pill = "rounded-full px-4 py-2 text-sm transition-colors disabled:opacity-50";

function SignedOut({ t }: { t: Translator }) {
  return (
    <PageColumn>
      <div className="mx-auto flex max-w-md flex-col items-center gap-3 rounded-2xl border border-white/10 px-6 py-10 text-center">
        <h1 className="text-xl font-medium">{t("signedOutTitle")}</h1>
        <p className="text-sm text-zinc-400">{t("signedOutText")}</p>
        <Link to="/signin?redirect=/see" className={`${pill} bg-white font-medium text-black hover:bg-zinc-200`}>
          {t("signIn")}
        </Link>
      </div>
    </PageColumn>
  );
}

function SourceSwitch({ source, onChange, t }: { source: SeeSource; onChange: (next: SeeSource) => void; t: Translator }) {
  return (
    <div role="group" className="flex gap-1 self-start rounded-full border border-white/10 p-1">
      {(["camera", "screen"] as const).map((option) => (
        <button
          key={option}
          type="button"
          aria-pressed={option === source}
          onClick={() => onChange(option)}
          className={`${pill} py-1 ${option === source ? "bg-white text-black" : "text-zinc-400 hover:text-white"}`}
        >
          {t(option)}
        </button>
      ))}
    </div>
  );
}

function Vision({ t }: { t: Translator }) {
  const sources = useMemo(() => availableSources(captureFacts()), []);
  const view = useVisionStream(sources[0] ?? "camera");
  const vision = useVisionAsk();
  const video = useRef<HTMLVideoElement>(null);
  const [question, setQuestion] = useState("");

  useEffect(() => {
    if (video.current) video.current.srcObject = view.stream;
  }, [view.stream]);

  const running = view.stream !== null;
  const ask = () => {
    const prompt = question.trim() || t(view.source === "camera" ? "cameraPrompt" : "screenPrompt");
    vision.ask(video.current, running, prompt);
  };
  const onKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter" && running && !vision.pending) ask();
  };

  return (
    <>
      {sources.includes("screen") ? <SourceSwitch source={view.source} onChange={view.switchTo} t={t} /> : null}
      <div className="relative aspect-video overflow-hidden rounded-2xl border border-white/10 bg-zinc-950">
        <video ref={video} autoPlay muted playsInline className={`h-full w-full object-contain ${running ? "" : "hidden"}`} />
        {running ? null : (
          <p className="absolute inset-0 flex items-center justify-center px-6 text-center text-sm text-zinc-500">
            {t(view.source === "camera" ? "idleCamera" : "idleScreen")}
          </p>
        )}
      </div>
      <div className="flex flex-wrap gap-2">
        {running ? (
          <button type="button" onClick={view.stop} className={`${pill} border border-white/20 text-white hover:border-white/40`}>
            {t("stop")}
          </button>
        ) : (
          <button type="button" onClick={view.start} disabled={view.starting} className={`${pill} bg-white font-medium text-black hover:bg-zinc-200`}>
            {view.starting ? t("starting") : t(view.source === "camera" ? "startCamera" : "shareScreen")}
          </button>
        )}
        {running && view.source === "camera" ? (
          <button type="button" onClick={view.flip} className={`${pill} border border-white/20 text-white hover:border-white/40`}>
            {t("flip")}
          </button>
        ) : null}
      </div>
      {view.error ? <p role="alert" className="text-sm text-red-400">{t(`errors.${view.error}`)}</p> : null}
      <div className="flex flex-col gap-2">
        <label htmlFor="see-question" className="text-xs text-zinc-400">
          {t("question")}
        </label>
        <div className="flex gap-2">
          <input
            id="see-question"
            value={question}
            onChange={(event) => setQuestion(event.target.value)}
            onKeyDown={onKey}
            placeholder={t(view.source === "camera" ? "cameraPrompt" : "screenPrompt")}
            className="min-w-0 flex-1 rounded-xl border border-white/10 bg-zinc-950 px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/30 focus:outline-none"
          />
          <button type="button" onClick={ask} disabled={vision.pending} className={`${pill} bg-white font-medium text-black hover:bg-zinc-200`}>
            {vision.pending ? t("looking") : vision.answer !== null ? t("askAgain") : t("capture")}
          </button>
        </div>
        {vision.error ? <p role="alert" className="text-sm text-red-400">{t(`errors.${vision.error}`)}</p> : null}
      </div>
      <section className="flex flex-col gap-3 rounded-2xl border border-white/10 bg-zinc-950/60 p-5">
        <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("answerHeading")}</h2>
        {vision.pending ? (
          <div role="status" aria-label={t("looking")} className="flex flex-col gap-2">
            {["w-[90%]", "w-[78%]", "w-[66%]"].map((width) => (
              <Placeholder key={width} className={`h-3 ${width}`} />
            ))}
          </div>
        ) : vision.answer !== null ? (
          <>
            {vision.frame ? <img src={vision.frame.dataUrl} alt={t("frameAlt")} className="max-h-64 self-start rounded-xl" /> : null}
            <p className="text-sm leading-relaxed whitespace-pre-wrap text-zinc-200">{vision.answer}</p>
          </>
        ) : (
          <p className="text-sm text-zinc-500">{t("answerIdle")}</p>
        )}
      </section>
    </>
  );
}

export default function SeePage() {
  const t = useTranslator("see");
  const signedIn = useHasAuthToken();
  return (
    <>
      <Helmet>
        <title>{`${t("title")} · Quvo`}</title>
      </Helmet>
      {signedIn ? (
        <PageColumn title={t("title")} subtitle={t("subtitle")}>
          <Vision t={t} />
        </PageColumn>
      ) : (
        <SignedOut t={t} />
      )}
    </>
  );
}
