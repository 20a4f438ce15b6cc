// An error line of the account page: a sign-in text, an account text, or the server's own words.
import { useTranslator } from "../../i18n";
import { errorClass } from "./accountStyles";
import type { AccountMessage } from "./accountMessages";

export function MessageLine({ message }: { message: AccountMessage | string | null }) {
  const t = useTranslator("account");
  const signin = useTranslator("signin");
  if (message === null || message === "") return null;
  let shown: string;
  if (typeof message === "string") shown = message;
  else if ("signinKey" in message) shown = signin(`errors.${message.signinKey}`);
  else if ("accountKey" in message) shown = t(`phone.${message.accountKey}`);
  else shown = message.text;
  return (
    <p role="alert" className={errorClass}>
      {shown}
    </p>
  );
}
