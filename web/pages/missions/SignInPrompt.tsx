// "Sign in" and what signing in would let the visitor do.
import { Link } from "react-router";

export function SignInPrompt({ link, rest }: { link: string; rest: string }) {
  return (
    <p className="text-sm text-zinc-400">
      <Link to="/signin" className="text-white underline underline-offset-2">
        {link}
      </Link>{" "}
      {rest}
    </p>
  );
}
