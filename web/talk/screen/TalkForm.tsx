// The text form: one input; Enter sends, Shift+Enter does not. A message typed while the assistant
// thinks or speaks stays in the input. In a voice session the form shows only once it has focus.
import { useState, type FormEvent, type KeyboardEvent } from "react";
import { useTranslator } from "../../i18n";
import { formPlaceholder } from "./formPlaceholder";
import type { TalkSession, TalkSnapshot } from "../session";

export interface TalkFormProps {
  session: TalkSession | null;
  snapshot: TalkSnapshot;
}

export function TalkForm({ session, snapshot }: TalkFormProps) {
  const t = useTranslator("talk");
  const [text, setText] = useState("");
  const isVoiceSession = snapshot.sessionActive && !snapshot.textMode;

  const submit = () => {
    if (session?.sendTyped(text)) setText("");
  };
  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    submit();
  };
  // Enter is handled here rather than left to the form's implicit submission, so Shift+Enter (and
  // Enter that ends a composition) sends nothing.
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    if (!event.shiftKey && !event.nativeEvent.isComposing) submit();
  };

  return (
    <form
      onSubmit={onSubmit}
      className={`w-full max-w-md transition-opacity ${isVoiceSession ? "opacity-0 focus-within:opacity-100" : ""}`}
    >
      <input
        name="msg"
        autoComplete="off"
        value={text}
        onChange={(event) => setText(event.target.value)}
        onKeyDown={onKeyDown}
        placeholder={t(formPlaceholder(snapshot))}
        className="w-full rounded-full border border-white/15 bg-white/5 px-5 py-2.5 text-sm text-white placeholder:text-white/40 focus:border-white/30 focus:outline-none focus:ring-0"
      />
    </form>
  );
}
