// What a signed-in page shows a visitor without a session: its own sentence, with a link to sign in.
import { Link } from "react-router";
import type { Translator } from "../../../i18n";
import { PageColumn } from "./PageColumn";

/** `textKey` names a text of `t` whose <link> part leads to "/signin". */
export function SignInPrompt({ t, textKey }: { t: Translator; textKey: string }) {
  return (
    <PageColumn>
      <p className="text-sm text-zinc-400">
        {t.rich(textKey, {
          link: (chunk) => (
            <Link to="/signin" className="text-white underline">
              {chunk}
            </Link>
          ),
        })}
      </p>
    </PageColumn>
  );
}
