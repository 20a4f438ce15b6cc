// The one error line under a form (or under the passkey button).
import type { Translator } from "../../../i18n";
import type { SignInMessage } from "../server";

export function SignInError({ message, t }: { message: SignInMessage | null; t: Translator }) {
  if (message === null) return null;
  return (
    <p role="alert" className="text-sm text-red-400">
      {"key" in message ? t(`errors.${message.key}`) : message.text}
    </p>
  );
}
