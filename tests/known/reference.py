#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The terms of every row of the table of well-known sequences, computed apart from the program.

Each sequence is computed from its definition, by another route than the program's where there is
one (brute force, a closed form, a product of power series instead of a recurrence). Prints, for
each row, its A-number, its offset, the leading terms within the signed 32-bit range (at most
1000) and, after "|", the three terms that follow them.
"""
import itertools
import math
import sys
from fractions import Fraction
from functools import lru_cache

LOW, HIGH = -2**31, 2**31 - 1
MAX_TERMS = 1000


def take(terms):
    inside, after = [], []
    for t in terms:
        if not after and len(inside) < MAX_TERMS and LOW <= t <= HIGH:
            inside.append(t)
        else:
            after.append(t)
            if len(after) == 3:
                return inside, after
    raise ValueError("too few terms")


def naturals(start=0):
    return itertools.count(start)


def mapped(f, start=0):
    return (f(n) for n in itertools.count(start))


def where(p, start=0):
    return (n for n in itertools.count(start) if p(n))


PRIME_LIMIT = 200000
_sieve = bytearray([1]) * PRIME_LIMIT
_sieve[0] = _sieve[1] = 0
for _i in range(2, math.isqrt(PRIME_LIMIT) + 1):
    if _sieve[_i]:
        _sieve[_i * _i::_i] = bytearray(len(range(_i * _i, PRIME_LIMIT, _i)))
PRIMES = [i for i in range(PRIME_LIMIT) if _sieve[i]]


def is_prime(n):
    return n >= 2 and bool(_sieve[n])


def factor(n):
    out = {}
    d = 2
    while d * d <= n:
        while n % d == 0:
            out[d] = out.get(d, 0) + 1
            n //= d
        d += 1
    if n > 1:
        out[n] = out.get(n, 0) + 1
    return out


def divisors(n):
    small = [d for d in range(1, math.isqrt(n) + 1) if n % d == 0]
    return sorted(set(small + [n // d for d in small]))


def mobius(n):
    f = factor(n)
    return 0 if any(e > 1 for e in f.values()) else (-1) ** len(f)


def phi(n):
    return sum(1 for k in range(1, n + 1) if math.gcd(k, n) == 1)


def euler_phi(n):
    r = n
    for p in factor(n):
        r = r // p * (p - 1)
    return r


def big_omega(n):
    return sum(factor(n).values())


def series_mul(a, b, n):
    c = [0] * n
    for i, x in enumerate(a[:n]):
        if x:
            for j in range(n - i):
                c[i + j] += x * b[j]
    return c


def euler_product(items, n):
    """prod_k (1 - x^k)^(-items[k]) up to x^(n-1): multisets of the objects items counts."""
    result = [1] + [0] * (n - 1)
    for k in range(1, n):
        for _ in range(items[k]):
            # multiply by 1/(1 - x^k)
            for i in range(k, n):
                result[i] += result[i - k]
    return result


def euler_product_big(items, n):
    """The same for counts too large to multiply one object at a time: via binomials."""
    result = [1] + [0] * (n - 1)
    for k in range(1, n):
        c = items[k]
        if c == 0:
            continue
        factor_series = [0] * n
        for j in range(0, (n - 1) // k + 1):
            factor_series[j * k] = math.comb(c + j - 1, j)
        result = series_mul(result, factor_series, n)
    return result


def stretched(a, k):
    out = [0] * len(a)
    for i in range(0, (len(a) - 1) // k + 1):
        out[i * k] = a[i]
    return out


# --- trees -----------------------------------------------------------------------------------

def rooted_trees(n):
    """r = x * prod (1 - x^k)^(-r_k), solved one coefficient at a time."""
    r = [0] * n
    for m in range(1, n):
        r[m] = euler_product_big(r, m)[m - 1]
    return r


def a000055():
    n = 34
    r = rooted_trees(n)
    sq = series_mul(r, r, n)
    out = [1]
    for m in range(1, n):
        out.append(r[m] - (sq[m] - (r[m // 2] if m % 2 == 0 else 0)) // 2)
    return out


def a000014():
    n = 46
    # planted: a node whose number of children is not 1: R = x (MSET(R) - R)
    R = [0] * n
    for m in range(1, n):
        ms = euler_product_big(R, m)
        R[m] = ms[m - 1] - (R[m - 1] if m >= 1 else 0)
    ms = euler_product_big(R, n)
    sq = series_mul(R, R, n)
    r2 = stretched(R, 2)
    out = [0]
    for m in range(1, n):
        two = Fraction(sq[m - 1] + r2[m - 1], 2)
        vertex = ms[m - 1] - two
        out.append(int(vertex - Fraction(sq[m] - r2[m], 2)))
    return out


def a000602():
    n = 36
    r = [1] + [0] * (n - 1)
    for m in range(1, n):
        cur = r[:m] + [0] * (n - m)
        c3 = series_mul(series_mul(cur, cur, n), cur, n)
        mix = series_mul(cur, stretched(cur, 2), n)
        t = stretched(cur, 3)
        r[m] = (c3[m - 1] + 3 * mix[m - 1] + 2 * t[m - 1]) // 6
    r2, r3, r4 = stretched(r, 2), stretched(r, 3), stretched(r, 4)
    sq = series_mul(r, r, n)
    z4 = [Fraction(a + 6 * b + 3 * c + 8 * d + 6 * e, 24) for a, b, c, d, e in zip(
        series_mul(sq, sq, n), series_mul(sq, r2, n), series_mul(r2, r2, n), series_mul(r, r3, n), r4)]
    p = [0] + r[1:]
    psq = series_mul(p, p, n)
    p2 = stretched(p, 2)
    out = [1]
    for m in range(1, n):
        out.append(int(z4[m - 1] - Fraction(psq[m] - p2[m], 2)))
    return out


def a001190():
    n = 36
    a = [0, 1] + [0] * (n - 2)
    for m in range(2, n):
        cur = a[:m] + [0] * (n - m)
        sq = series_mul(cur, cur, n)
        a[m] = (sq[m] + stretched(cur, 2)[m]) // 2
    return a


# --- graphs ----------------------------------------------------------------------------------

def partitions_of(n, largest=None):
    if largest is None:
        largest = n
    if n == 0:
        yield []
        return
    for part in range(min(n, largest), 0, -1):
        for rest in partitions_of(n - part, part):
            yield [part] + rest


def graphs(n, directed):
    total = Fraction(0)
    for lam in partitions_of(n):
        z = 1
        for part, group in itertools.groupby(lam):
            m = len(list(group))
            z *= part ** m * math.factorial(m)
        if directed:
            orbits = sum(l - 1 for l in lam) + 2 * sum(
                math.gcd(lam[i], lam[j]) for i in range(len(lam)) for j in range(i + 1, len(lam)))
        else:
            orbits = sum(l // 2 for l in lam) + sum(
                math.gcd(lam[i], lam[j]) for i in range(len(lam)) for j in range(i + 1, len(lam)))
        total += Fraction(2 ** orbits, z)
    assert total.denominator == 1
    return int(total)


def a001349():
    n = 16
    b = [graphs(m, False) for m in range(n)]
    a = [1] + [0] * (n - 1)
    for m in range(1, n):
        a[m] = 0
        a[m] = b[m] - euler_product_big(a, m + 1)[m]
    return a


# --- power series ----------------------------------------------------------------------------

def power_series_product(exponent_of, n):
    """prod_{k>=1} (1 - x^k)^exponent_of(k) up to x^(n-1), for small whole exponents."""
    s = [1] + [0] * (n - 1)
    for k in range(1, n):
        e = exponent_of(k)
        for _ in range(abs(e)):
            if e > 0:
                for i in range(n - 1, k - 1, -1):
                    s[i] -= s[i - k]
            else:
                for i in range(k, n):
                    s[i] += s[i - k]
    return s


def a000594():
    return power_series_product(lambda k: 24, 52)


def a035099():
    n = 24
    plus = [1] + [0] * (n - 1)
    for k in range(1, n):
        for i in range(n - 1, k - 1, -1):
            plus[i] += plus[i - k]
    inverse = [Fraction(0)] * n
    inverse[0] = Fraction(1)
    for i in range(1, n):
        inverse[i] = -sum(plus[j] * inverse[i - j] for j in range(1, i + 1))
    p = [1] + [0] * (n - 1)
    for _ in range(24):
        p = series_mul(p, [int(x) for x in inverse], n)
    p[1] += 64
    return p


def a000219():
    return power_series_product(lambda k: -k, 52)


def partitions_pentagonal(n):
    p = [1] + [0] * (n - 1)
    for m in range(1, n):
        total, k = 0, 1
        while True:
            g1 = k * (3 * k - 1) // 2
            if g1 > m:
                break
            sign = 1 if k % 2 == 1 else -1
            total += sign * p[m - g1]
            g2 = k * (3 * k + 1) // 2
            if g2 <= m:
                total += sign * p[m - g2]
            k += 1
        p[m] = total
    return p


def odd_part_partitions(n):
    q = [1] + [0] * (n - 1)
    for part in range(1, n, 2):
        for i in range(part, n):
            q[i] += q[i - part]
    return q


def a000140():
    poly = [1]
    for n in itertools.count(1):
        nxt = [0] * (len(poly) + n - 1)
        for i, c in enumerate(poly):
            for j in range(n):
                nxt[i + j] += c
        poly = nxt
        yield max(poly)


# --- numbers of the zigzag, Bernoulli and friends --------------------------------------------

def zigzag(n):
    e = [1, 1] + [0] * (n - 2)
    for m in range(1, n - 1):
        e[m + 1] = sum(math.comb(m, k) * e[k] * e[m - k] for k in range(m + 1)) // 2
    return e


def bernoulli(n):
    """Akiyama-Tanigawa, which gives B_1 = +1/2; the table's convention is B_1 = -1/2."""
    out = []
    a = [Fraction(0)] * (n + 1)
    for m in range(n + 1):
        a[m] = Fraction(1, m + 1)
        for j in range(m, 0, -1):
            a[j - 1] = j * (a[j - 1] - a[j])
        out.append(a[0])
    out[1] = -out[1]
    return out


def stirling2(n, k):
    return sum((-1) ** j * math.comb(k, j) * (k - j) ** n for j in range(k + 1)) // math.factorial(k)


def falling_coefficients(n):
    poly = [1]
    for i in range(n):
        nxt = [0] * (len(poly) + 1)
        for d, c in enumerate(poly):
            nxt[d + 1] += c
            nxt[d] -= i * c
        poly = nxt
    return poly


def catalan(k):
    return math.comb(2 * k, k) // (k + 1)


def large_schroeder(n):
    return sum(math.comb(n + k, n - k) * catalan(k) for k in range(n + 1))


# --- number theory ---------------------------------------------------------------------------

def sigma(n, k=1):
    return sum(d ** k for d in divisors(n))


def r2(n):
    count = 0
    root = math.isqrt(n)
    for x in range(-root, root + 1):
        y2 = n - x * x
        y = math.isqrt(y2)
        if y * y == y2:
            count += 1 if y == 0 else 2
    return count


def carmichael(n):
    result = 1
    for p, e in factor(n).items():
        if p == 2:
            part = 1 if e == 1 else (2 if e == 2 else 2 ** (e - 2))
        else:
            part = (p - 1) * p ** (e - 1)
        result = math.lcm(result, part)
    return result


@lru_cache(maxsize=None)
def ordered_factorizations(n):
    if n == 1:
        return 1
    return sum(ordered_factorizations(n // d) for d in divisors(n) if d > 1)


@lru_cache(maxsize=None)
def ordered_into(n, k):
    """Ordered factorizations of n into exactly k factors > 1."""
    if k == 0:
        return 1 if n == 1 else 0
    return sum(ordered_into(n // d, k - 1) for d in divisors(n) if d > 1)


def bell_numbers(n):
    b = [1]
    for m in range(n - 1):
        b.append(sum(math.comb(m, k) * b[k] for k in range(m + 1)))
    return b


BELL = bell_numbers(30)


def a104725(n):
    if n <= 1:
        return n
    return sum(ordered_into(n, k) * BELL[k - 1] for k in range(1, big_omega(n) + 1))


def unordered_factorizations(n):
    @lru_cache(maxsize=None)
    def count(m, smallest):
        total = 1  # m itself as the last factor
        for d in divisors(m):
            if smallest <= d and d * d <= m:
                total += count(m // d, d)
        return total
    return 1 if n == 1 else count(n, 2)


def hooley(n):
    ds = divisors(n)
    return max(sum(1 for d in ds if u <= d < math.e * u) for u in ds)


def landau(n):
    best = {0: 1}
    for p in [q for q in PRIMES if q <= n]:
        new = dict(best)
        for s, v in best.items():
            pk = p
            while s + pk <= n:
                if new.get(s + pk, 0) < v * pk:
                    new[s + pk] = v * pk
                pk *= p
        best = new
    return max(v for s, v in best.items() if s <= n)


def lucky():
    numbers = list(range(1, 20000, 2))
    i = 1
    while i < len(numbers) and numbers[i] <= len(numbers):
        k = numbers[i]
        del numbers[k - 1::k]
        i += 1
    return numbers


def ulam():
    u = [1, 2]
    sums = {}
    sums[3] = 1
    yield 1
    yield 2
    while True:
        c = u[-1] + 1
        while sums.get(c, 0) != 1:
            c += 1
        for t in u:
            sums[t + c] = sums.get(t + c, 0) + 1
        u.append(c)
        yield c


def recaman():
    seen = {0}
    a = 0
    yield 0
    for n in itertools.count(1):
        a = a - n if a - n > 0 and a - n not in seen else a + n
        seen.add(a)
        yield a


def kolakoski():
    s = [1, 2, 2]
    i = 2
    while len(s) < 1100:
        s += [1 if s[-1] == 2 else 2] * s[i]
        i += 1
    return s


def golomb():
    out = [1, 2, 2]
    k = 3
    while len(out) < 1100:
        out += [k] * out[k - 1]
        k += 1
    return out


def stern_diatomic():
    @lru_cache(maxsize=None)
    def fusc(n):
        if n < 2:
            return n
        return fusc(n // 2) if n % 2 == 0 else fusc(n // 2) + fusc(n // 2 + 1)
    return mapped(fusc)


def convergent_terms(quotients, count, numerators):
    """p_{-1}, p_0, p_1, ... (or q_{-1}, q_0, ...) of the continued fraction."""
    if numerators:
        before, cur = 1, quotients(0)
        out = [1, cur]
    else:
        before, cur = 0, 1
        out = [0, 1]
    for k in range(1, count):
        before, cur = cur, quotients(k) * cur + before
        out.append(cur)
    return out


def happy(n):
    seen = set()
    while n != 1 and n not in seen:
        seen.add(n)
        n = sum(int(c) ** 2 for c in str(n))
    return n == 1


def collatz(n):
    steps = 0
    while n != 1:
        n = n // 2 if n % 2 == 0 else 3 * n + 1
        steps += 1
    return steps


def primorial_products(limit):
    primorials = []
    p = 1
    for q in PRIMES:
        p *= q
        if p > limit:
            break
        primorials.append(p)
    found = {1}
    frontier = [1]
    while frontier:
        nxt = []
        for v in frontier:
            for q in primorials:
                w = v * q
                if w <= limit and w not in found:
                    found.add(w)
                    nxt.append(w)
        frontier = nxt
    return sorted(found)


def digits_of_pi(count):
    scale = 10 ** (count + 30)

    def arctan_inverse(x):
        total, power, k = 0, scale // x, 0
        while power:
            total += power // (2 * k + 1) if k % 2 == 0 else -(power // (2 * k + 1))
            power //= x * x
            k += 1
        return total
    # Gauss: pi/4 = 12 arctan(1/18) + 8 arctan(1/57) - 5 arctan(1/239)
    pi = 4 * (12 * arctan_inverse(18) + 8 * arctan_inverse(57) - 5 * arctan_inverse(239))
    return [int(c) for c in str(pi)[:count]]


def digits_of_e(count):
    scale = 10 ** (count + 30)
    total, term, k = 0, scale, 0
    while term:
        total += term
        k += 1
        term //= k
    return [int(c) for c in str(total)[:count]]


def strong_probable_prime(n):
    if n < 2:
        return False
    for p in PRIMES[:25]:
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d //= 2
        s += 1
    for a in PRIMES[:25]:
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def look_and_say():
    s = "1"
    while True:
        yield int(s)
        s = "".join(str(len(list(g))) + k for k, g in itertools.groupby(s))


def binary_partitions_of_2n():
    n = 1100
    ways = [1] + [0] * (2 * n)
    coin = 1
    while coin <= 2 * n:
        for i in range(coin, 2 * n + 1):
            ways[i] += ways[i - coin]
        coin *= 2
    return [ways[2 * m] for m in range(n)]


def schroeder_fourth():
    # exp(A) = 2A - x + 1 as A = x + (exp(A) - 1 - A), whose right side fixes one more
    # coefficient of the exponential generating function in each round
    n = 15
    a = [Fraction(0)] * n
    for _ in range(n):
        # exp of a series without constant term
        e = [Fraction(0)] * n
        e[0] = Fraction(1)
        for m in range(1, n):
            e[m] = sum(k * a[k] * e[m - k] for k in range(1, m + 1)) / m
        a = [(1 if m == 1 else 0) + e[m] - (1 if m == 0 else 0) - a[m] for m in range(n)]
    return [int(a[m] * math.factorial(m)) for m in range(n)]


def dissections(n):
    # Burnside by another formula for the same count of quadrangulations up to symmetry
    c = Fraction(3 * math.comb(3 * n, n), 2 * n + 1) - Fraction(math.comb(3 * n + 1, n), n + 1)
    if n % 2 == 1:
        extra = -10 * math.comb((3 * n - 1) // 2, (n - 1) // 2)
        if n % 4 == 1:
            extra -= 4 * math.comb((3 * n - 3) // 4, (n - 1) // 4)
    else:
        extra = -6 * math.comb(3 * n // 2, n // 2)
    value = (c - Fraction(extra, n + 1)) / 8
    assert value.denominator == 1
    return int(value)


def robbins():
    a = 1
    for n in itertools.count(0):
        yield a
        a = a * math.comb(3 * n + 1, n) // math.comb(2 * n, n)


def binary_trees_of_height():
    c = [1]
    for _ in range(12):
        c.append(1 + c[-1] ** 2)
    return [0] + [c[n - 1] - (c[n - 2] if n >= 2 else 0) for n in range(1, 12)]


def unordered_binary_trees_of_height():
    c = [1]
    for _ in range(12):
        c.append(c[-1] * (c[-1] + 1) // 2 + 1)
    return [1] + [c[n] - c[n - 1] for n in range(1, 12)], c


def powers_of_halves(n):
    @lru_cache(maxsize=None)
    def ways(open_places, parts):
        if open_places == 0:
            return 1 if parts == 0 else 0
        if open_places > parts:
            return 0
        return sum(ways(2 * (open_places - leaves), parts - leaves) for leaves in range(open_places + 1))
    return ways(1, n)


def rationals_by_sum():
    for s in itertools.count(2):
        for m in range(1, s):
            if math.gcd(m, s - m) == 1:
                yield m, s - m


def rationals_to_one():
    yield 1, 1
    for d in itertools.count(2):
        for m in range(1, d):
            if math.gcd(m, d) == 1:
                yield m, d


def rationals_with_reciprocals():
    yield 1, 1
    for d in itertools.count(2):
        for m in range(1, d):
            if math.gcd(m, d) == 1:
                yield m, d
                yield d, m


def triangle(first_row, first_column, t):
    for n in itertools.count(first_row):
        for k in range(first_column, n + 1):
            yield t(n, k)


def stern_sequence():
    a = [1]
    for n in itertools.count(1):
        m = next(m for m in itertools.count(1) if m * (m - 1) // 2 < n <= m * (m + 1) // 2)
        a.append(sum(a[n - m:n]))
        if len(a) > 45:
            return a


def narayana_zidek_capell():
    a = {1: 1, 2: 1, 3: 1}
    for n in range(4, 45):
        a[n] = 2 * a[n - 1] if n % 2 == 0 else 2 * a[n - 1] - a[n // 2]
    return [a[n] for n in range(1, 45)]


def recurrence(start, step):
    a = list(start)
    while True:
        yield a[0]
        a = a[1:] + [step(*a)]


def fib(n):
    a, b = 0, 1
    for _ in range(n):
        a, b = b, a + b
    return a


def pell(n):
    a, b = 0, 1
    for _ in range(n):
        a, b = b, 2 * b + a
    return a


def chebyshev(n, k):
    if (n - k) % 2:
        return 0
    j = (n - k) // 2
    return (-1) ** j * math.comb(n - j, j)


def eulerian(n, k):
    return sum((-1) ** j * math.comb(n + 1, j) * (k - j) ** n for j in range(k + 1))


def tangent_and_secant():
    return zigzag(30)


def mersenne_primes():
    for p in PRIMES:
        m = 2 ** p - 1
        if strong_probable_prime(m):
            yield m


def perfect_powers():
    limit = 1 << 22
    found = {1}
    for m in range(2, math.isqrt(limit) + 1):
        v = m * m
        while v <= limit:
            found.add(v)
            v *= m
    return sorted(found)


def sums_of_two_squares():
    limit = 20000
    return sorted({x * x + y * y for x in range(0, 150) for y in range(0, 150) if x * x + y * y <= limit})


def loeschian():
    limit = 20000
    return sorted({x * x + x * y + y * y for x in range(0, 150) for y in range(0, 150)
                   if x * x + x * y + y * y <= limit})


ZIGZAG = zigzag(30)
BERNOULLI = bernoulli(130)

ROWS = [
    ("A000002", 1, lambda: kolakoski()),
    ("A000004", 0, lambda: mapped(lambda n: 0)),
    ("A000005", 1, lambda: mapped(lambda n: len(divisors(n)), 1)),
    ("A000007", 0, lambda: mapped(lambda n: 0 ** n)),
    ("A000009", 0, lambda: odd_part_partitions(240)),
    ("A000010", 1, lambda: mapped(phi, 1)),
    ("A000012", 0, lambda: mapped(lambda n: 1)),
    ("A000014", 0, a000014),
    ("A000027", 1, lambda: naturals(1)),
    ("A000029", 0, lambda: mapped(lambda n: 1 if n == 0 else int(
        Fraction(sum(euler_phi(d) * 2 ** (n // d) for d in divisors(n)), 2 * n)
        + (2 ** ((n - 1) // 2) if n % 2 else Fraction(3 * 2 ** (n // 2), 4))))),
    ("A000031", 0, lambda: mapped(lambda n: 1 if n == 0 else sum(
        euler_phi(d) * 2 ** (n // d) for d in divisors(n)) // n)),
    ("A000032", 0, lambda: recurrence([2, 1], lambda a, b: a + b)),
    ("A000035", 0, lambda: mapped(lambda n: n % 2)),
    ("A000037", 1, lambda: where(lambda n: math.isqrt(n) ** 2 != n, 1)),
    ("A000040", 1, lambda: iter(PRIMES)),
    ("A000041", 0, lambda: partitions_pentagonal(130)),
    ("A000045", 0, lambda: mapped(fib)),
    ("A000048", 0, lambda: mapped(lambda n: 1 if n == 0 else sum(
        mobius(d) * 2 ** (n // d) for d in divisors(n) if d % 2) // (2 * n))),
    ("A000051", 0, lambda: mapped(lambda n: 2 ** n + 1)),
    ("A000055", 0, a000055),
    ("A000069", 0, lambda: where(lambda n: bin(n).count("1") % 2 == 1)),
    ("A000073", 0, lambda: recurrence([0, 0, 1], lambda a, b, c: a + b + c)),
    ("A000078", 0, lambda: recurrence([0, 0, 0, 1], lambda a, b, c, d: a + b + c + d)),
    ("A000079", 0, lambda: mapped(lambda n: 2 ** n)),
    ("A000081", 0, lambda: rooted_trees(32)),
    ("A000085", 0, lambda: mapped(lambda n: sum(
        math.factorial(n) // (math.factorial(k) * math.factorial(n - 2 * k) * 2 ** k) for k in range(n // 2 + 1)))),
    ("A000088", 0, lambda: mapped(lambda n: graphs(n, False))),
    ("A000108", 0, lambda: mapped(catalan)),
    ("A000110", 0, lambda: BELL),
    ("A000111", 0, lambda: ZIGZAG),
    ("A000120", 0, lambda: mapped(lambda n: bin(n).count("1"))),
    ("A000123", 0, binary_partitions_of_2n),
    ("A000124", 0, lambda: mapped(lambda n: math.comb(n + 1, 2) + 1)),
    ("A000125", 0, lambda: mapped(lambda n: math.comb(n, 3) + math.comb(n, 2) + math.comb(n, 1) + 1)),
    ("A000127", 1, lambda: mapped(lambda n: math.comb(n, 4) + math.comb(n, 2) + 1, 1)),
    ("A000129", 0, lambda: mapped(pell)),
    ("A000140", 1, a000140),
    ("A000142", 0, lambda: mapped(math.factorial)),
    ("A000161", 0, lambda: mapped(lambda n: sum(
        1 for x in range(math.isqrt(n) + 1) for y in range(x, math.isqrt(n) + 1) if x * x + y * y == n))),
    ("A000166", 0, lambda: mapped(lambda n: sum(
        (-1) ** k * math.factorial(n) // math.factorial(k) for k in range(n + 1)))),
    ("A000169", 1, lambda: mapped(lambda n: n ** (n - 1), 1)),
    ("A000182", 1, lambda: mapped(lambda n: ZIGZAG[2 * n - 1], 1)),
    ("A000196", 0, lambda: mapped(math.isqrt)),
    ("A000203", 1, lambda: mapped(sigma, 1)),
    ("A000204", 1, lambda: mapped(lambda n: fib(n - 1) + fib(n + 1), 1)),
    ("A000217", 0, lambda: mapped(lambda n: math.comb(n + 1, 2))),
    ("A000219", 0, a000219),
    ("A000225", 0, lambda: mapped(lambda n: 2 ** n - 1)),
    ("A000244", 0, lambda: mapped(lambda n: 3 ** n)),
    ("A000262", 0, lambda: mapped(lambda n: 1 if n == 0 else sum(
        math.comb(n - 1, k - 1) * math.factorial(n) // math.factorial(k) for k in range(1, n + 1)))),
    ("A000272", 0, lambda: mapped(lambda n: 1 if n < 2 else n ** (n - 2))),
    ("A000273", 0, lambda: mapped(lambda n: graphs(n, True))),
    ("A000290", 0, lambda: mapped(lambda n: n * n)),
    ("A000292", 0, lambda: mapped(lambda n: math.comb(n + 2, 3))),
    ("A000302", 0, lambda: mapped(lambda n: 4 ** n)),
    ("A000311", 0, schroeder_fourth),
    ("A000312", 0, lambda: mapped(lambda n: n ** n)),
    ("A000326", 0, lambda: mapped(lambda n: n * (3 * n - 1) // 2)),
    ("A000330", 0, lambda: mapped(lambda n: sum(k * k for k in range(n + 1)))),
    ("A000332", 0, lambda: mapped(lambda n: math.comb(n, 4))),
    ("A000351", 0, lambda: mapped(lambda n: 5 ** n)),
    ("A000364", 0, lambda: mapped(lambda n: ZIGZAG[2 * n])),
    ("A000384", 0, lambda: mapped(lambda n: n * (2 * n - 1))),
    ("A000566", 0, lambda: mapped(lambda n: n * (5 * n - 3) // 2)),
    ("A000567", 0, lambda: mapped(lambda n: n * (3 * n - 2))),
    ("A000578", 0, lambda: mapped(lambda n: n ** 3)),
    ("A000583", 0, lambda: mapped(lambda n: n ** 4)),
    ("A000593", 1, lambda: mapped(lambda n: sum(d for d in divisors(n) if d % 2), 1)),
    ("A000594", 1, a000594),
    ("A000602", 0, a000602),
    ("A000668", 1, mersenne_primes),
    ("A000670", 0, lambda: mapped(lambda n: sum(math.factorial(k) * stirling2(n, k) for k in range(n + 1)))),
    ("A000688", 1, lambda: mapped(lambda n: math.prod(
        partitions_pentagonal(20)[e] for e in factor(n).values()), 1)),
    ("A000720", 1, lambda: mapped(lambda n: sum(1 for p in PRIMES[:n] if p <= n), 1)),
    ("A000793", 0, lambda: mapped(landau)),
    ("A000796", 1, lambda: digits_of_pi(1010)),
    ("A000930", 0, lambda: recurrence([1, 1, 1], lambda a, b, c: c + a)),
    ("A000931", 0, lambda: recurrence([1, 0, 0], lambda a, b, c: b + a)),
    ("A000959", 1, lucky),
    ("A000961", 1, lambda: where(lambda n: len(factor(n)) <= 1, 1)),
    ("A000984", 0, lambda: mapped(lambda n: math.comb(2 * n, n))),
    ("A001003", 0, lambda: mapped(lambda n: 1 if n == 0 else large_schroeder(n) // 2)),
    ("A001006", 0, lambda: mapped(lambda n: sum(math.comb(n, 2 * k) * catalan(k) for k in range(n // 2 + 1)))),
    ("A001037", 0, lambda: mapped(lambda n: 1 if n == 0 else sum(
        mobius(d) * 2 ** (n // d) for d in divisors(n)) // n)),
    ("A001045", 0, lambda: mapped(lambda n: (2 ** n - (-1) ** n) // 3)),
    ("A001055", 1, lambda: mapped(unordered_factorizations, 1)),
    ("A001057", 0, lambda: mapped(lambda n: (n + 1) // 2 if n % 2 else -(n // 2))),
    ("A001065", 1, lambda: mapped(lambda n: sigma(n) - n, 1)),
    ("A001097", 1, lambda: where(lambda n: is_prime(n) and (is_prime(n - 2) or is_prime(n + 2)), 2)),
    ("A001110", 0, lambda: mapped(lambda n: (pell(n) * (pell(n) + pell(n - 1) if n else 0)) ** 2)),
    ("A001113", 1, lambda: digits_of_e(1010)),
    ("A001147", 0, lambda: mapped(lambda n: math.prod(range(1, 2 * n, 2)))),
    ("A001157", 1, lambda: mapped(lambda n: sigma(n, 2), 1)),
    ("A001190", 0, a001190),
    ("A001221", 1, lambda: mapped(lambda n: len(factor(n)), 1)),
    ("A001222", 1, lambda: mapped(big_omega, 1)),
    ("A001223", 1, lambda: (PRIMES[i + 1] - PRIMES[i] for i in itertools.count())),
    ("A001227", 1, lambda: mapped(lambda n: sum(1 for d in divisors(n) if d % 2), 1)),
    ("A001263", 1, lambda: triangle(1, 1, lambda n, k: math.comb(n - 1, k - 1) * math.comb(n, k - 1) // k)),
    ("A001285", 0, lambda: mapped(lambda n: 1 + bin(n).count("1") % 2)),
    ("A001333", 0, lambda: convergent_terms(lambda k: 1 if k == 0 else 2, 40, True)),
    ("A001349", 0, a001349),
    ("A001358", 1, lambda: where(lambda n: big_omega(n) == 2, 2)),
    ("A001405", 0, lambda: mapped(lambda n: math.comb(n, n // 2))),
    ("A001462", 1, golomb),
    ("A001477", 0, lambda: naturals(0)),
    ("A001478", 1, lambda: mapped(lambda n: -n, 1)),
    ("A001481", 1, sums_of_two_squares),
    ("A001489", 0, lambda: mapped(lambda n: -n)),
    ("A001511", 1, lambda: mapped(lambda n: next(k for k in itertools.count(1) if (2 * n) % 2 ** (k + 1)), 1)),
    ("A001519", 0, lambda: mapped(lambda n: 1 if n == 0 else fib(2 * n - 1))),
    ("A001597", 1, perfect_powers),
    ("A001608", 0, lambda: recurrence([3, 0, 2], lambda a, b, c: b + a)),
    ("A001615", 1, lambda: mapped(lambda n: int(n * math.prod(Fraction(p + 1, p) for p in factor(n))), 1)),
    ("A001699", 0, binary_trees_of_height),
    ("A001700", 0, lambda: mapped(lambda n: math.comb(2 * n + 1, n + 1))),
    ("A001764", 0, lambda: mapped(lambda n: math.comb(3 * n, n) // (2 * n + 1))),
    ("A001844", 0, lambda: mapped(lambda n: n * n + (n + 1) ** 2)),
    ("A001906", 0, lambda: mapped(lambda n: fib(2 * n))),
    ("A001969", 0, lambda: where(lambda n: bin(n).count("1") % 2 == 0)),
    ("A002024", 1, lambda: mapped(lambda n: next(k for k in itertools.count(1) if k * (k + 1) // 2 >= n), 1)),
    ("A002033", 0, lambda: mapped(lambda n: ordered_factorizations(n + 1))),
    ("A002083", 1, narayana_zidek_capell),
    ("A002110", 0, lambda: mapped(lambda n: math.prod(PRIMES[:n]))),
    ("A002113", 0, lambda: where(lambda n: str(n) == str(n)[::-1])),
    ("A002203", 0, lambda: mapped(lambda n: 2 if n == 0 else 2 * (pell(n) + pell(n - 1)))),
    ("A002275", 0, lambda: mapped(lambda n: int("1" * n) if n else 0)),
    ("A002322", 1, lambda: mapped(carmichael, 1)),
    ("A002378", 0, lambda: mapped(lambda n: n * (n + 1))),
    ("A002426", 0, lambda: mapped(lambda n: sum(math.comb(n, 2 * k) * math.comb(2 * k, k) for k in range(n // 2 + 1)))),
    ("A002487", 0, stern_diatomic),
    ("A002530", 0, lambda: convergent_terms(lambda k: 1 if k % 2 == 1 or k == 0 else 2, 40, False)),
    ("A002531", 0, lambda: convergent_terms(lambda k: 1 if k % 2 == 1 or k == 0 else 2, 40, True)),
    ("A002572", 1, lambda: mapped(powers_of_halves, 1)),
    ("A002620", 0, lambda: mapped(lambda n: (n // 2) * ((n + 1) // 2))),
    ("A002654", 1, lambda: mapped(lambda n: r2(n) // 4, 1)),
    ("A002658", 0, lambda: unordered_binary_trees_of_height()[0]),
    ("A002808", 1, lambda: where(lambda n: not is_prime(n), 4)),
    ("A002858", 1, ulam),
    ("A003136", 1, loeschian),
    ("A003215", 0, lambda: mapped(lambda n: (n + 1) ** 3 - n ** 3)),
    ("A003418", 0, lambda: mapped(lambda n: math.lcm(*range(1, n + 1)) if n else 1)),
    ("A003484", 1, lambda: mapped(lambda n: 8 * ((len(bin(n)) - len(bin(n).rstrip("0"))) // 4)
                                  + 2 ** ((len(bin(n)) - len(bin(n).rstrip("0"))) % 4), 1)),
    ("A004011", 0, lambda: mapped(lambda n: 1 if n == 0 else 24 * sum(d for d in divisors(n) if d % 2))),
    ("A004018", 0, lambda: mapped(r2)),
    ("A004086", 0, lambda: mapped(lambda n: int(str(n)[::-1]))),
    ("A004526", 0, lambda: mapped(lambda n: n // 2)),
    ("A005036", 1, lambda: mapped(dissections, 1)),
    ("A005100", 1, lambda: where(lambda n: sigma(n) < 2 * n, 1)),
    ("A005101", 1, lambda: where(lambda n: sigma(n) > 2 * n, 1)),
    ("A005117", 1, lambda: where(lambda n: all(e == 1 for e in factor(n).values()), 1)),
    ("A005130", 0, robbins),
    ("A005132", 0, recaman),
    ("A005150", 1, look_and_say),
    ("A005230", 1, stern_sequence),
    ("A005349", 1, lambda: where(lambda n: n % sum(map(int, str(n))) == 0, 1)),
    ("A005408", 0, lambda: mapped(lambda n: 2 * n + 1)),
    ("A005448", 1, lambda: mapped(lambda n: 1 + 3 * math.comb(n, 2), 1)),
    ("A005811", 0, lambda: mapped(lambda n: 0 if n == 0 else len(list(itertools.groupby(bin(n)[2:]))))),
    ("A005843", 0, lambda: mapped(lambda n: 2 * n)),
    ("A005891", 0, lambda: mapped(lambda n: 1 + 5 * math.comb(n + 1, 2))),
    ("A005900", 0, lambda: mapped(lambda n: math.comb(n + 2, 3) + 2 * math.comb(n + 1, 3) + math.comb(n, 3))),
    ("A006003", 0, lambda: mapped(lambda n: sum(range(1, n * n + 1)) // n if n else 0)),
    ("A006318", 0, lambda: mapped(large_schroeder)),
    ("A006530", 1, lambda: mapped(lambda n: max(factor(n), default=1), 1)),
    ("A006577", 1, lambda: mapped(collatz, 1)),
    ("A006882", 0, lambda: mapped(lambda n: math.prod(range(n, 0, -2)))),
    ("A006894", 1, lambda: iter(unordered_binary_trees_of_height()[1])),
    ("A007088", 0, lambda: mapped(lambda n: int(bin(n)[2:]))),
    ("A007304", 1, lambda: where(lambda n: len(factor(n)) == 3 and big_omega(n) == 3, 2)),
    ("A007318", 0, lambda: triangle(0, 0, math.comb)),
    ("A007770", 1, lambda: where(happy, 1)),
    ("A007953", 0, lambda: mapped(lambda n: sum(map(int, str(n))))),
    ("A008275", 1, lambda: (falling_coefficients(n)[k] for n in itertools.count(1) for k in range(1, n + 1))),
    ("A008277", 1, lambda: triangle(1, 1, stirling2)),
    ("A008279", 0, lambda: triangle(0, 0, math.perm)),
    ("A008292", 1, lambda: triangle(1, 1, eulerian)),
    ("A008585", 0, lambda: mapped(lambda n: 3 * n)),
    ("A008683", 1, lambda: mapped(mobius, 1)),
    ("A010060", 0, lambda: mapped(lambda n: bin(n).count("1") % 2)),
    ("A010888", 0, lambda: mapped(lambda n: n if n < 10 else int(str(n)) % 9 or 9)),
    ("A011557", 0, lambda: mapped(lambda n: 10 ** n)),
    ("A014551", 0, lambda: mapped(lambda n: 2 ** n + (-1) ** n)),
    ("A016777", 0, lambda: mapped(lambda n: 3 * n + 1)),
    ("A018252", 1, lambda: where(lambda n: not is_prime(n), 1)),
    ("A020639", 1, lambda: mapped(lambda n: min(factor(n), default=1), 1)),
    ("A020652", 1, lambda: (m for m, k in rationals_by_sum())),
    ("A020653", 1, lambda: (k for m, k in rationals_by_sum())),
    ("A025487", 1, lambda: primorial_products(1 << 36)),
    ("A027641", 0, lambda: (b.numerator for b in BERNOULLI)),
    ("A027642", 0, lambda: (b.denominator for b in BERNOULLI)),
    ("A035099", -1, a035099),
    ("A038566", 1, lambda: (m for m, d in rationals_to_one())),
    ("A038567", 0, lambda: (d for m, d in rationals_to_one())),
    ("A038568", 0, lambda: (m for m, d in rationals_with_reciprocals())),
    ("A038569", 0, lambda: (d for m, d in rationals_with_reciprocals())),
    ("A049310", 0, lambda: triangle(0, 0, chebyshev)),
    ("A070939", 0, lambda: mapped(lambda n: len(bin(n)) - 2)),
    ("A074206", 0, lambda: mapped(lambda n: 0 if n == 0 else ordered_factorizations(n))),
    ("A104725", 0, lambda: mapped(a104725)),
    ("A226898", 1, lambda: mapped(hooley, 1)),
    ("A246655", 1, lambda: where(lambda n: len(factor(n)) == 1, 2)),
]


def main():
    out = sys.stdout
    out.write("# SPDX-FileCopyrightText: 2026 The Zelvanor developers\n")
    out.write("# SPDX-License-Identifier: GPL-3.0-or-later\n")
    out.write("# Made by tests/known/reference.py; A-number, offset, the terms within 32 bits, | and the next three.\n")
    for oeis, offset, make in ROWS:
        inside, after = take(iter(make()))
        out.write(f"{oeis} {offset} {' '.join(map(str, inside))} | {' '.join(map(str, after))}\n")


if __name__ == "__main__":
    main()
