// The page's headings for the step it is on: the small upper-case line, the title and the line under it.
import { LeftToRight, type Translator } from "../../../i18n";
import { headingOf, type SignInStage } from "../signInStage";

/** `account` names the account a link signs in as, for the question whether to: a number or an address,
 * or the words for an unknown account, isolated in the direction of its first letter (left to right
 * when it has none). */
export function SignInHeading({ stage, phone, account, t }: { stage: SignInStage; phone: string; account: string; t: Translator }) {
  const heading = headingOf(stage);
  return (
    <header className="flex flex-col gap-3">
      <p className="text-xs font-medium uppercase tracking-[0.2em] text-zinc-500">{t(heading.eyebrow)}</p>
      <h1 className="text-3xl font-light tracking-tight break-words">{t.rich(heading.title, { account: <bdi>{account}</bdi> })}</h1>
      {heading.lead ? (
        <p className="text-sm leading-relaxed text-zinc-400">{t.rich(heading.lead, { phone: <LeftToRight>{phone}</LeftToRight> })}</p>
      ) : null}
    </header>
  );
}
